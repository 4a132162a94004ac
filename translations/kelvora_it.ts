<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ContextMenu</name>
    <message>
        <source>Earlier runs…</source>
        <translation>Esecuzioni precedenti…</translation>
    </message>
    <message>
        <source>Running time in the status area</source>
        <translation>Tempo di esecuzione nell’area di notifica</translation>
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
        <translation>%1 g %2 h %3</translation>
    </message>
    <message>
        <source>%1 h %2</source>
        <translation>%1 h %2</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>In esecuzione da %1</translation>
    </message>
</context>
<context>
    <name>CountingClaim</name>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>the system refused it (a full disk?)</source>
        <translation>il sistema l’ha rifiutato (disco pieno?)</translation>
    </message>
    <message>
        <source>there is no folder of the user&apos;s own for its lock file</source>
        <translation>non esiste una cartella propria dell’utente per il suo file di blocco</translation>
    </message>
    <message>
        <source>cannot create the lock file %1: %2</source>
        <translation>impossibile creare il file di blocco %1: %2</translation>
    </message>
    <message>
        <source>it does not listen: %1</source>
        <translation>non accetta connessioni: %1</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <translation>non risponde</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>impossibile restare in ascolto su %1: %2</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>start KelVora from a desktop session, or under xvfb-run</source>
        <translation>avvia KelVora da una sessione desktop oppure con xvfb-run</translation>
    </message>
    <message>
        <source>DISPLAY &quot;%1&quot; is not an X11 display name</source>
        <translation>DISPLAY «%1» non è un nome di display X11</translation>
    </message>
    <message>
        <source>the X server of display %1 has no such screen</source>
        <translation>il server X del display %1 non ha questo schermo</translation>
    </message>
    <message>
        <source>no X server answers on display %1 (it may have ended); %2</source>
        <translation>nessun server X risponde sul display %1 (potrebbe essere terminato); %2</translation>
    </message>
    <message>
        <source>the X server of display %1 refused the connection: %2 (is XAUTHORITY the authorization file of this display?)</source>
        <translation>il server X del display %1 ha rifiutato la connessione: %2 (XAUTHORITY è il file di autorizzazione di questo display?)</translation>
    </message>
    <message>
        <source>cannot connect to the X server of display %1 (libxcb error %2)</source>
        <translation>impossibile connettersi al server X del display %1 (errore libxcb %2)</translation>
    </message>
    <message>
        <source>no X11 display (DISPLAY is not set); %1</source>
        <translation>nessun display X11 (DISPLAY non è impostata); %1</translation>
    </message>
</context>
<context>
    <name>EarlierRunsWindow</name>
    <message>
        <source>Runs, newest first</source>
        <translation>Esecuzioni, dalla più recente</translation>
    </message>
    <message>
        <source>Reading the history of runs…</source>
        <translation>Lettura della cronologia delle esecuzioni…</translation>
    </message>
    <message>
        <source>Earlier runs – KelVora</source>
        <translation>Esecuzioni precedenti – KelVora</translation>
    </message>
</context>
<context>
    <name>KelVora</name>
    <message>
        <source>cannot read the history of runs %1</source>
        <translation>impossibile leggere la cronologia delle esecuzioni %1</translation>
    </message>
    <message>
        <source>%1 Counting goes on.</source>
        <translation>%1 Il conteggio continua.</translation>
    </message>
    <message>
        <source>The history of runs needs attention</source>
        <translation>La cronologia delle esecuzioni richiede attenzione</translation>
    </message>
    <message>
        <source>KelVora cannot keep this setting for its next start</source>
        <translation>KelVora non può conservare questa impostazione per il prossimo avvio</translation>
    </message>
    <message>
        <source>kelvora: a later start in %1 cannot reach this one (%2)</source>
        <translation>kelvora: un avvio successivo in %1 non può raggiungere questo (%2)</translation>
    </message>
    <message>
        <source>kelvora: this desktop shows no status area for the running time. %1</source>
        <translation>kelvora: questo desktop non mostra alcuna area di notifica per il tempo di esecuzione. %1</translation>
    </message>
    <message>
        <source>This desktop shows no status area</source>
        <translation>Questo desktop non mostra alcuna area di notifica</translation>
    </message>
    <message>
        <source>The running time cannot show there. %1</source>
        <translation>Il tempo di esecuzione non può essere mostrato lì. %1</translation>
    </message>
</context>
<context>
    <name>Locks</name>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>il sistema l’ha rifiutato</translation>
    </message>
    <message>
        <source>cannot make the lock file %1: %2</source>
        <translation>impossibile creare il file di blocco %1: %2</translation>
    </message>
    <message>
        <source>another KelVora (process %1) holds the lock %2</source>
        <translation>un altro KelVora (processo %1) detiene il blocco %2</translation>
    </message>
    <message>
        <source>cannot take the lock %1: %2</source>
        <translation>impossibile acquisire il blocco %1: %2</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>una FIFO (pipe con nome)</translation>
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
        <translation>una directory</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>un file speciale</translation>
    </message>
    <message>
        <source>it is %1, not a plain file</source>
        <translation>è %1, non un file regolare</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>è una directory</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>cannot keep the setting in %1: %2</source>
        <translation>impossibile salvare l’impostazione in %1: %2</translation>
    </message>
</context>
<context>
    <name>RunFigures</name>
    <message>
        <source>HH:mm:ss &apos;on&apos; d MMM</source>
        <translation>&apos;il&apos; d/M &apos;alle&apos; HH:mm:ss</translation>
    </message>
    <message>
        <source>had counted no minute yet when last seen at its start at %1, in %2</source>
        <translation>non aveva ancora contato alcun minuto quando è stata vista l’ultima volta, all’avvio, %1, in %2</translation>
    </message>
    <message>
        <source>had counted %1 when last seen at %2, in %3</source>
        <translation>aveva contato %1 quando è stata vista l’ultima volta %2, in %3</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Ended or last seen</source>
        <translation>Fine o ultima volta vista</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>Clock span</source>
        <translation>Tempo dell’orologio</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Come è terminata</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Chiusa</translation>
    </message>
    <message>
        <source>Ended with the session</source>
        <translation>Terminata con la sessione</translation>
    </message>
    <message>
        <source>Unexpected</source>
        <translation>Inattesa</translation>
    </message>
    <message>
        <source>No runs in the history yet (%1).</source>
        <translation>Ancora nessuna esecuzione nella cronologia (%1).</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 esecuzione</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n esecuzione</numerusform>
            <numerusform>%n esecuzioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n ended unexpectedly; counted: longest %2, average %3, total %4</source>
        <translation>
            <numerusform>%1, %n terminata in modo inatteso; contato: la più lunga %2, media %3, totale %4</numerusform>
            <numerusform>%1, %n terminate in modo inatteso; contato: la più lunga %2, media %3, totale %4</numerusform>
        </translation>
    </message>
    <message>
        <source>KelVora&apos;s last run ended unexpectedly</source>
        <translation>L’ultima esecuzione di KelVora è terminata in modo inatteso</translation>
    </message>
    <message>
        <source>It %1</source>
        <translation>L’esecuzione %1</translation>
    </message>
    <message>
        <source>kelvora: the last run ended unexpectedly: it %1</source>
        <translation>kelvora: l’ultima esecuzione è terminata in modo inatteso: %1</translation>
    </message>
    <message numerus="yes">
        <source>KelVora&apos;s last %n runs ended unexpectedly</source>
        <translation>
            <numerusform>L’ultima esecuzione di KelVora (%n) è terminata in modo inatteso</numerusform>
            <numerusform>Le ultime %n esecuzioni di KelVora sono terminate in modo inatteso</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest %1. Earlier runs… in the window&apos;s menu shows them all.</source>
        <translation>La più recente %1. «Esecuzioni precedenti…» nel menu della finestra le mostra tutte.</translation>
    </message>
    <message numerus="yes">
        <source>kelvora: %n runs ended unexpectedly; the newest %1</source>
        <translation>
            <numerusform>kelvora: %n esecuzione è terminata in modo inatteso; %1</numerusform>
            <numerusform>kelvora: %n esecuzioni sono terminate in modo inatteso; la più recente %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunHistory</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>%1: Is a directory</source>
        <translation>%1: è una directory</translation>
    </message>
    <message>
        <source>the end of the history of runs %1 is damaged; it is kept as it is, and new runs are written after it</source>
        <translation>la fine della cronologia delle esecuzioni %1 è danneggiata; viene conservata così com’è e le nuove esecuzioni vengono scritte dopo</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run, and cannot be put aside</source>
        <translation>il file dell’esecuzione %1 non contiene alcuna esecuzione e non può essere messo da parte</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run; it is kept aside as %2</source>
        <translation>il file dell’esecuzione %1 non contiene alcuna esecuzione; viene messo da parte come %2</translation>
    </message>
    <message>
        <source>cannot keep the history of runs: %1</source>
        <translation>impossibile tenere la cronologia delle esecuzioni: %1</translation>
    </message>
    <message>
        <source>cannot write to %1</source>
        <translation>impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>no room left in it for the run&apos;s end</source>
        <translation>non c’è più spazio per la fine dell’esecuzione</translation>
    </message>
    <message>
        <source>cannot keep this run in the history of runs: %1</source>
        <translation>impossibile conservare questa esecuzione nella cronologia delle esecuzioni: %1</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds no run; it is kept as it is.</source>
        <translation>La riga %1 di %2 non contiene alcuna esecuzione; viene conservata così com’è.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1, the first line %2, hold no run; they are kept as they are.</source>
        <translation>
            <numerusform>%n riga di %1, la riga %2, non contiene alcuna esecuzione; viene conservata così com’è.</numerusform>
            <numerusform>%n righe di %1, a partire dalla riga %2, non contengono alcuna esecuzione; vengono conservate così come sono.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1; nor into %2: %3, where the next start will take it for a run that ended unexpectedly</source>
        <translation>impossibile scrivere la fine di questa esecuzione nella cronologia delle esecuzioni: %1; né in %2: %3, quindi il prossimo avvio la considererà un’esecuzione terminata in modo inatteso</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1</source>
        <translation>impossibile scrivere la fine di questa esecuzione nella cronologia delle esecuzioni: %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; the runs left in %3 are not written into the history while it is there</source>
        <translation>%1 è %2, non un file regolare; le esecuzioni rimaste in %3 non vengono scritte nella cronologia finché resta lì</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; it is left as it is, and so is its run</source>
        <translation>%1 è %2, non un file regolare; resta così com’è, e così pure la sua esecuzione</translation>
    </message>
</context>
<context>
    <name>RunLanes</name>
    <message numerus="yes">
        <source>%n weeks to %1: no runs</source>
        <translation>
            <numerusform>%n settimana fino al %1: nessuna esecuzione</numerusform>
            <numerusform>%n settimane fino al %1: nessuna esecuzione</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 esecuzione</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n esecuzione</numerusform>
            <numerusform>%n esecuzioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still running</source>
        <translation>
            <numerusform>%n ancora in esecuzione</numerusform>
            <numerusform>%n ancora in esecuzione</numerusform>
        </translation>
    </message>
    <message>
        <source>on %1 at %2</source>
        <translation>il %1 alle %2</translation>
    </message>
    <message>
        <source>none ended unexpectedly</source>
        <translation>nessuna terminata in modo inatteso</translation>
    </message>
    <message>
        <source>1 ended unexpectedly, %1</source>
        <translation>1 terminata in modo inatteso, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n ended unexpectedly, the last %1</source>
        <translation>
            <numerusform>%n terminata in modo inatteso, %1</numerusform>
            <numerusform>%n terminate in modo inatteso, l’ultima %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks to %1: %2</source>
        <translation>
            <numerusform>%n settimana fino al %1: %2</numerusform>
            <numerusform>%n settimane fino al %1: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>Ended: %1</source>
        <translation>Terminata: %1</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>Vista l’ultima volta: %1</translation>
    </message>
    <message>
        <source>Clock span: as counted</source>
        <translation>Tempo dell’orologio: come contato</translation>
    </message>
    <message>
        <source>Clock span: %1</source>
        <translation>Tempo dell’orologio: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Runs: %1</source>
        <translation>Esecuzioni: %1</translation>
    </message>
    <message>
        <source>Ended unexpectedly: %1</source>
        <translation>Terminate in modo inatteso: %1</translation>
    </message>
    <message>
        <source>Longest: %1</source>
        <translation>Più lunga: %1</translation>
    </message>
    <message>
        <source>Longest counted time: %1</source>
        <translation>Tempo contato più lungo: %1</translation>
    </message>
    <message>
        <source>Average: %1</source>
        <translation>Media: %1</translation>
    </message>
    <message>
        <source>Average counted time: %1</source>
        <translation>Tempo contato medio: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totale: %1</translation>
    </message>
    <message>
        <source>Total counted time: %1</source>
        <translation>Tempo contato totale: %1</translation>
    </message>
    <message>
        <source>Cannot read the history of runs: %1</source>
        <translation>Impossibile leggere la cronologia delle esecuzioni: %1</translation>
    </message>
</context>
<context>
    <name>RunningTimeLog</name>
    <message>
        <source>Cannot write the running-time log</source>
        <translation>Impossibile scrivere il registro del tempo di esecuzione</translation>
    </message>
    <message>
        <source>The running-time log is written again</source>
        <translation>Il registro del tempo di esecuzione viene di nuovo scritto</translation>
    </message>
    <message>
        <source>kelvora: the running-time log %1 is written again</source>
        <translation>kelvora: il registro del tempo di esecuzione %1 viene di nuovo scritto</translation>
    </message>
    <message>
        <source>kelvora: cannot write the running-time log %1: %2; counting goes on and the file keeps its last line</source>
        <translation>kelvora: impossibile scrivere il registro del tempo di esecuzione %1: %2; il conteggio continua e il file conserva l’ultima riga</translation>
    </message>
    <message>
        <source>Cannot write the running-time log: %1. Counting goes on; %2 keeps its last line.</source>
        <translation>Impossibile scrivere il registro del tempo di esecuzione: %1. Il conteggio continua; %2 conserva l’ultima riga.</translation>
    </message>
</context>
<context>
    <name>RunsPicture</name>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n esecuzione</numerusform>
            <numerusform>%n esecuzioni</numerusform>
        </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esecuzione</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Ended unexpectedly</source>
        <translation>Terminata in modo inatteso</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message numerus="yes">
        <source>Runs of the last %n weeks</source>
        <translation>
            <numerusform>Esecuzioni dell’ultima %n settimana</numerusform>
            <numerusform>Esecuzioni delle ultime %n settimane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No runs in these %n weeks</source>
        <translation>
            <numerusform>Nessuna esecuzione in questa %n settimana</numerusform>
            <numerusform>Nessuna esecuzione in queste %n settimane</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusAreaChoice</name>
    <message>
        <source>On GNOME, add the AppIndicator extension (Debian package gnome-shell-extension-appindicator). The item shows as soon as it runs.</source>
        <translation>Su GNOME, aggiungi l’estensione AppIndicator (pacchetto Debian gnome-shell-extension-appindicator). L’icona compare non appena è attiva.</translation>
    </message>
    <message>
        <source>Add a system tray to the desktop&apos;s panel. The item shows as soon as there is one.</source>
        <translation>Aggiungi un vassoio di sistema al pannello del desktop. L’icona compare non appena ce n’è uno.</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show KelVora</source>
        <translation>Mostra KelVora</translation>
    </message>
    <message>
        <source>Quit KelVora</source>
        <translation>Esci da KelVora</translation>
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
        <translation>Non riconosciuta come data; scrivine una come %1, eventualmente con un orario</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>fino a %1</translation>
    </message>
</context>
<context>
    <name>frmKelVora</name>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>Days remaining</source>
        <translation>Giorni rimanenti</translation>
    </message>
</context>
</TS>
