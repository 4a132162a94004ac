<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ContextMenu</name>
    <message>
        <source>Earlier runs…</source>
        <translation>Ejecuciones anteriores…</translation>
    </message>
    <message>
        <source>Running time in the status area</source>
        <translation>Tiempo de ejecución en el área de notificación</translation>
    </message>
</context>
<context>
    <name>CountedTime</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 d %2 h %3</source>
        <translation>%1 d %2 h %3</translation>
    </message>
    <message>
        <source>%1 h %2</source>
        <translation>%1 h %2</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>En ejecución desde hace %1</translation>
    </message>
</context>
<context>
    <name>CountingClaim</name>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the system refused it (a full disk?)</source>
        <translation>el sistema lo rechazó (¿disco lleno?)</translation>
    </message>
    <message>
        <source>there is no folder of the user&apos;s own for its lock file</source>
        <translation>no hay una carpeta propia del usuario para su archivo de bloqueo</translation>
    </message>
    <message>
        <source>cannot create the lock file %1: %2</source>
        <translation>no se puede crear el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>it does not listen: %1</source>
        <translation>no acepta conexiones: %1</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <translation>no responde</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>no se puede escuchar en %1: %2</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>start KelVora from a desktop session, or under xvfb-run</source>
        <translation>inicie KelVora desde una sesión de escritorio o con xvfb-run</translation>
    </message>
    <message>
        <source>DISPLAY &quot;%1&quot; is not an X11 display name</source>
        <translation>DISPLAY «%1» no es un nombre de pantalla X11</translation>
    </message>
    <message>
        <source>the X server of display %1 has no such screen</source>
        <translation>el servidor X de la pantalla %1 no tiene esa pantalla</translation>
    </message>
    <message>
        <source>no X server answers on display %1 (it may have ended); %2</source>
        <translation>ningún servidor X responde en la pantalla %1 (puede que haya terminado); %2</translation>
    </message>
    <message>
        <source>the X server of display %1 refused the connection: %2 (is XAUTHORITY the authorization file of this display?)</source>
        <translation>el servidor X de la pantalla %1 rechazó la conexión: %2 (¿es XAUTHORITY el archivo de autorización de esta pantalla?)</translation>
    </message>
    <message>
        <source>cannot connect to the X server of display %1 (libxcb error %2)</source>
        <translation>no se puede conectar al servidor X de la pantalla %1 (error de libxcb %2)</translation>
    </message>
    <message>
        <source>no X11 display (DISPLAY is not set); %1</source>
        <translation>no hay pantalla X11 (DISPLAY no está definida); %1</translation>
    </message>
</context>
<context>
    <name>EarlierRunsWindow</name>
    <message>
        <source>Runs, newest first</source>
        <translation>Ejecuciones, las más recientes primero</translation>
    </message>
    <message>
        <source>Reading the history of runs…</source>
        <translation>Leyendo el historial de ejecuciones…</translation>
    </message>
    <message>
        <source>Earlier runs – KelVora</source>
        <translation>Ejecuciones anteriores – KelVora</translation>
    </message>
</context>
<context>
    <name>KelVora</name>
    <message>
        <source>cannot read the history of runs %1</source>
        <translation>no se puede leer el historial de ejecuciones %1</translation>
    </message>
    <message>
        <source>%1 Counting goes on.</source>
        <translation>%1 El conteo continúa.</translation>
    </message>
    <message>
        <source>The history of runs needs attention</source>
        <translation>El historial de ejecuciones requiere atención</translation>
    </message>
    <message>
        <source>KelVora cannot keep this setting for its next start</source>
        <translation>KelVora no puede guardar este ajuste para su próximo inicio</translation>
    </message>
    <message>
        <source>kelvora: a later start in %1 cannot reach this one (%2)</source>
        <translation>kelvora: un inicio posterior en %1 no puede comunicarse con este (%2)</translation>
    </message>
    <message>
        <source>kelvora: this desktop shows no status area for the running time. %1</source>
        <translation>kelvora: este escritorio no muestra ningún área de notificación para el tiempo de ejecución. %1</translation>
    </message>
    <message>
        <source>This desktop shows no status area</source>
        <translation>Este escritorio no muestra ningún área de notificación</translation>
    </message>
    <message>
        <source>The running time cannot show there. %1</source>
        <translation>El tiempo de ejecución no puede mostrarse allí. %1</translation>
    </message>
</context>
<context>
    <name>Locks</name>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>el sistema lo rechazó</translation>
    </message>
    <message>
        <source>cannot make the lock file %1: %2</source>
        <translation>no se puede crear el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>another KelVora (process %1) holds the lock %2</source>
        <translation>otro KelVora (proceso %1) tiene el bloqueo %2</translation>
    </message>
    <message>
        <source>cannot take the lock %1: %2</source>
        <translation>no se puede obtener el bloqueo %1: %2</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>un FIFO (tubería con nombre)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>un directorio</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>un archivo especial</translation>
    </message>
    <message>
        <source>it is %1, not a plain file</source>
        <translation>es %1, no un archivo normal</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>es un directorio</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>cannot keep the setting in %1: %2</source>
        <translation>no se puede guardar el ajuste en %1: %2</translation>
    </message>
</context>
<context>
    <name>RunFigures</name>
    <message>
        <source>HH:mm:ss &apos;on&apos; d MMM</source>
        <translation>&apos;el&apos; d/M &apos;a las&apos; HH:mm:ss</translation>
    </message>
    <message>
        <source>had counted no minute yet when last seen at its start at %1, in %2</source>
        <translation>aún no había contado ningún minuto cuando se vio por última vez, al iniciarse %1, en %2</translation>
    </message>
    <message>
        <source>had counted %1 when last seen at %2, in %3</source>
        <translation>había contado %1 cuando se vio por última vez %2, en %3</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ended or last seen</source>
        <translation>Fin o última vez vista</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Contado</translation>
    </message>
    <message>
        <source>Clock span</source>
        <translation>Tiempo de reloj</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Cómo terminó</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Ended with the session</source>
        <translation>Terminada con la sesión</translation>
    </message>
    <message>
        <source>Unexpected</source>
        <translation>Inesperado</translation>
    </message>
    <message>
        <source>No runs in the history yet (%1).</source>
        <translation>Todavía no hay ejecuciones en el historial (%1).</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 ejecución</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n ejecución</numerusform>
            <numerusform>%n ejecuciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n ended unexpectedly; counted: longest %2, average %3, total %4</source>
        <translation>
            <numerusform>%1, %n terminó de forma inesperada; contado: la más larga %2, promedio %3, total %4</numerusform>
            <numerusform>%1, %n terminaron de forma inesperada; contado: la más larga %2, promedio %3, total %4</numerusform>
        </translation>
    </message>
    <message>
        <source>KelVora&apos;s last run ended unexpectedly</source>
        <translation>La última ejecución de KelVora terminó de forma inesperada</translation>
    </message>
    <message>
        <source>It %1</source>
        <translation>La ejecución %1</translation>
    </message>
    <message>
        <source>kelvora: the last run ended unexpectedly: it %1</source>
        <translation>kelvora: la última ejecución terminó de forma inesperada: %1</translation>
    </message>
    <message numerus="yes">
        <source>KelVora&apos;s last %n runs ended unexpectedly</source>
        <translation>
            <numerusform>La última ejecución de KelVora (%n) terminó de forma inesperada</numerusform>
            <numerusform>Las últimas %n ejecuciones de KelVora terminaron de forma inesperada</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest %1. Earlier runs… in the window&apos;s menu shows them all.</source>
        <translation>La más reciente %1. «Ejecuciones anteriores…», en el menú de la ventana, las muestra todas.</translation>
    </message>
    <message numerus="yes">
        <source>kelvora: %n runs ended unexpectedly; the newest %1</source>
        <translation>
            <numerusform>kelvora: %n ejecución terminó de forma inesperada; %1</numerusform>
            <numerusform>kelvora: %n ejecuciones terminaron de forma inesperada; la más reciente %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunHistory</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1: Is a directory</source>
        <translation>%1: es un directorio</translation>
    </message>
    <message>
        <source>the end of the history of runs %1 is damaged; it is kept as it is, and new runs are written after it</source>
        <translation>el final del historial de ejecuciones %1 está dañado; se conserva tal cual y las nuevas ejecuciones se escriben a continuación</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run, and cannot be put aside</source>
        <translation>el archivo de ejecución %1 no contiene ninguna ejecución y no se puede apartar</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run; it is kept aside as %2</source>
        <translation>el archivo de ejecución %1 no contiene ninguna ejecución; se aparta como %2</translation>
    </message>
    <message>
        <source>cannot keep the history of runs: %1</source>
        <translation>no se puede llevar el historial de ejecuciones: %1</translation>
    </message>
    <message>
        <source>cannot write to %1</source>
        <translation>no se puede escribir en %1</translation>
    </message>
    <message>
        <source>no room left in it for the run&apos;s end</source>
        <translation>no queda espacio para el final de la ejecución</translation>
    </message>
    <message>
        <source>cannot keep this run in the history of runs: %1</source>
        <translation>no se puede guardar esta ejecución en el historial de ejecuciones: %1</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds no run; it is kept as it is.</source>
        <translation>La línea %1 de %2 no contiene ninguna ejecución; se conserva tal cual.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1, the first line %2, hold no run; they are kept as they are.</source>
        <translation>
            <numerusform>%n línea de %1, la línea %2, no contiene ninguna ejecución; se conserva tal cual.</numerusform>
            <numerusform>%n líneas de %1, la primera la línea %2, no contienen ninguna ejecución; se conservan tal cual.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1; nor into %2: %3, where the next start will take it for a run that ended unexpectedly</source>
        <translation>no se puede escribir el final de esta ejecución en el historial de ejecuciones: %1; ni en %2: %3, por lo que el próximo inicio la tomará por una ejecución que terminó de forma inesperada</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1</source>
        <translation>no se puede escribir el final de esta ejecución en el historial de ejecuciones: %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; the runs left in %3 are not written into the history while it is there</source>
        <translation>%1 es %2, no un archivo normal; las ejecuciones que quedan en %3 no se escriben en el historial mientras siga ahí</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; it is left as it is, and so is its run</source>
        <translation>%1 es %2, no un archivo normal; se deja tal cual, y su ejecución también</translation>
    </message>
</context>
<context>
    <name>RunLanes</name>
    <message numerus="yes">
        <source>%n weeks to %1: no runs</source>
        <translation>
            <numerusform>%n semana hasta el %1: sin ejecuciones</numerusform>
            <numerusform>%n semanas hasta el %1: sin ejecuciones</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 ejecución</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n ejecución</numerusform>
            <numerusform>%n ejecuciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still running</source>
        <translation>
            <numerusform>%n sigue en ejecución</numerusform>
            <numerusform>%n siguen en ejecución</numerusform>
        </translation>
    </message>
    <message>
        <source>on %1 at %2</source>
        <translation>el %1 a las %2</translation>
    </message>
    <message>
        <source>none ended unexpectedly</source>
        <translation>ninguna terminó de forma inesperada</translation>
    </message>
    <message>
        <source>1 ended unexpectedly, %1</source>
        <translation>1 terminó de forma inesperada, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n ended unexpectedly, the last %1</source>
        <translation>
            <numerusform>%n terminó de forma inesperada, %1</numerusform>
            <numerusform>%n terminaron de forma inesperada, la última %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks to %1: %2</source>
        <translation>
            <numerusform>%n semana hasta el %1: %2</numerusform>
            <numerusform>%n semanas hasta el %1: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>Ended: %1</source>
        <translation>Terminó: %1</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>Vista por última vez: %1</translation>
    </message>
    <message>
        <source>Clock span: as counted</source>
        <translation>Tiempo de reloj: el contado</translation>
    </message>
    <message>
        <source>Clock span: %1</source>
        <translation>Tiempo de reloj: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Runs: %1</source>
        <translation>Ejecuciones: %1</translation>
    </message>
    <message>
        <source>Ended unexpectedly: %1</source>
        <translation>Terminadas de forma inesperada: %1</translation>
    </message>
    <message>
        <source>Longest: %1</source>
        <translation>Más larga: %1</translation>
    </message>
    <message>
        <source>Longest counted time: %1</source>
        <translation>Mayor tiempo contado: %1</translation>
    </message>
    <message>
        <source>Average: %1</source>
        <translation>Promedio: %1</translation>
    </message>
    <message>
        <source>Average counted time: %1</source>
        <translation>Tiempo contado promedio: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>Total counted time: %1</source>
        <translation>Tiempo contado total: %1</translation>
    </message>
    <message>
        <source>Cannot read the history of runs: %1</source>
        <translation>No se puede leer el historial de ejecuciones: %1</translation>
    </message>
</context>
<context>
    <name>RunningTimeLog</name>
    <message>
        <source>Cannot write the running-time log</source>
        <translation>No se puede escribir el registro de tiempo de ejecución</translation>
    </message>
    <message>
        <source>The running-time log is written again</source>
        <translation>El registro de tiempo de ejecución vuelve a escribirse</translation>
    </message>
    <message>
        <source>kelvora: the running-time log %1 is written again</source>
        <translation>kelvora: el registro de tiempo de ejecución %1 vuelve a escribirse</translation>
    </message>
    <message>
        <source>kelvora: cannot write the running-time log %1: %2; counting goes on and the file keeps its last line</source>
        <translation>kelvora: no se puede escribir el registro de tiempo de ejecución %1: %2; el conteo continúa y el archivo conserva su última línea</translation>
    </message>
    <message>
        <source>Cannot write the running-time log: %1. Counting goes on; %2 keeps its last line.</source>
        <translation>No se puede escribir el registro de tiempo de ejecución: %1. El conteo continúa; %2 conserva su última línea.</translation>
    </message>
</context>
<context>
    <name>RunsPicture</name>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n ejecución</numerusform>
            <numerusform>%n ejecuciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Ended unexpectedly</source>
        <translation>Terminada de forma inesperada</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message numerus="yes">
        <source>Runs of the last %n weeks</source>
        <translation>
            <numerusform>Ejecuciones de la última %n semana</numerusform>
            <numerusform>Ejecuciones de las últimas %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No runs in these %n weeks</source>
        <translation>
            <numerusform>No hay ejecuciones en esta %n semana</numerusform>
            <numerusform>No hay ejecuciones en estas %n semanas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusAreaChoice</name>
    <message>
        <source>On GNOME, add the AppIndicator extension (Debian package gnome-shell-extension-appindicator). The item shows as soon as it runs.</source>
        <translation>En GNOME, añada la extensión AppIndicator (paquete de Debian gnome-shell-extension-appindicator). El icono aparece en cuanto esté en funcionamiento.</translation>
    </message>
    <message>
        <source>Add a system tray to the desktop&apos;s panel. The item shows as soon as there is one.</source>
        <translation>Añada una bandeja del sistema al panel del escritorio. El icono aparece en cuanto haya una.</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show KelVora</source>
        <translation>Mostrar KelVora</translation>
    </message>
    <message>
        <source>Quit KelVora</source>
        <translation>Salir de KelVora</translation>
    </message>
</context>
<context>
    <name>TargetDate</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Not read as a date; type one like %1, optionally with a time</source>
        <translation>No se reconoce como fecha; escriba una como %1, opcionalmente con una hora</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>hasta el %1</translation>
    </message>
</context>
<context>
    <name>frmKelVora</name>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Days remaining</source>
        <translation>Días restantes</translation>
    </message>
</context>
</TS>
