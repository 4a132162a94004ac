<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ContextMenu</name>
    <message>
        <source>Earlier runs…</source>
        <translation>Exécutions précédentes…</translation>
    </message>
    <message>
        <source>Running time in the status area</source>
        <translation>Durée dans la zone de notification</translation>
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
        <translation>%1 j %2 h %3</translation>
    </message>
    <message>
        <source>%1 h %2</source>
        <translation>%1 h %2</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>En cours depuis %1</translation>
    </message>
</context>
<context>
    <name>CountingClaim</name>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the system refused it (a full disk?)</source>
        <translation>le système l’a refusé (disque plein ?)</translation>
    </message>
    <message>
        <source>there is no folder of the user&apos;s own for its lock file</source>
        <translation>aucun dossier propre à l’utilisateur n’existe pour son fichier de verrou</translation>
    </message>
    <message>
        <source>cannot create the lock file %1: %2</source>
        <translation>impossible de créer le fichier de verrou %1 : %2</translation>
    </message>
    <message>
        <source>it does not listen: %1</source>
        <translation>elle n’écoute pas : %1</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <translation>elle ne répond pas</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>impossible d’écouter sur %1 : %2</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>start KelVora from a desktop session, or under xvfb-run</source>
        <translation>lancez KelVora depuis une session de bureau, ou avec xvfb-run</translation>
    </message>
    <message>
        <source>DISPLAY &quot;%1&quot; is not an X11 display name</source>
        <translation>DISPLAY « %1 » n’est pas un nom d’affichage X11</translation>
    </message>
    <message>
        <source>the X server of display %1 has no such screen</source>
        <translation>le serveur X de l’affichage %1 n’a pas cet écran</translation>
    </message>
    <message>
        <source>no X server answers on display %1 (it may have ended); %2</source>
        <translation>aucun serveur X ne répond sur l’affichage %1 (il s’est peut-être arrêté) ; %2</translation>
    </message>
    <message>
        <source>the X server of display %1 refused the connection: %2 (is XAUTHORITY the authorization file of this display?)</source>
        <translation>le serveur X de l’affichage %1 a refusé la connexion : %2 (XAUTHORITY est-il le fichier d’autorisation de cet affichage ?)</translation>
    </message>
    <message>
        <source>cannot connect to the X server of display %1 (libxcb error %2)</source>
        <translation>impossible de se connecter au serveur X de l’affichage %1 (erreur libxcb %2)</translation>
    </message>
    <message>
        <source>no X11 display (DISPLAY is not set); %1</source>
        <translation>aucun affichage X11 (DISPLAY n’est pas défini) ; %1</translation>
    </message>
</context>
<context>
    <name>EarlierRunsWindow</name>
    <message>
        <source>Runs, newest first</source>
        <translation>Exécutions, les plus récentes d’abord</translation>
    </message>
    <message>
        <source>Reading the history of runs…</source>
        <translation>Lecture de l’historique des exécutions…</translation>
    </message>
    <message>
        <source>Earlier runs – KelVora</source>
        <translation>Exécutions précédentes – KelVora</translation>
    </message>
</context>
<context>
    <name>KelVora</name>
    <message>
        <source>cannot read the history of runs %1</source>
        <translation>impossible de lire l’historique des exécutions %1</translation>
    </message>
    <message>
        <source>%1 Counting goes on.</source>
        <translation>%1 Le décompte continue.</translation>
    </message>
    <message>
        <source>The history of runs needs attention</source>
        <translation>L’historique des exécutions demande votre attention</translation>
    </message>
    <message>
        <source>KelVora cannot keep this setting for its next start</source>
        <translation>KelVora ne peut pas conserver ce réglage pour son prochain démarrage</translation>
    </message>
    <message>
        <source>kelvora: a later start in %1 cannot reach this one (%2)</source>
        <translation>kelvora: un démarrage ultérieur dans %1 ne peut pas joindre celui-ci (%2)</translation>
    </message>
    <message>
        <source>kelvora: this desktop shows no status area for the running time. %1</source>
        <translation>kelvora: ce bureau n’affiche aucune zone de notification pour la durée. %1</translation>
    </message>
    <message>
        <source>This desktop shows no status area</source>
        <translation>Ce bureau n’affiche aucune zone de notification</translation>
    </message>
    <message>
        <source>The running time cannot show there. %1</source>
        <translation>La durée ne peut pas s’y afficher. %1</translation>
    </message>
</context>
<context>
    <name>Locks</name>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>le système l’a refusé</translation>
    </message>
    <message>
        <source>cannot make the lock file %1: %2</source>
        <translation>impossible de créer le fichier de verrou %1 : %2</translation>
    </message>
    <message>
        <source>another KelVora (process %1) holds the lock %2</source>
        <translation>un autre KelVora (processus %1) détient le verrou %2</translation>
    </message>
    <message>
        <source>cannot take the lock %1: %2</source>
        <translation>impossible de prendre le verrou %1 : %2</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>un FIFO (tube nommé)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <source>it is %1, not a plain file</source>
        <translation>c’est %1, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>est un dossier</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>cannot keep the setting in %1: %2</source>
        <translation>impossible d’enregistrer le réglage dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>RunFigures</name>
    <message>
        <source>HH:mm:ss &apos;on&apos; d MMM</source>
        <translation>&apos;le&apos; dd/MM &apos;à&apos; HH:mm:ss</translation>
    </message>
    <message>
        <source>had counted no minute yet when last seen at its start at %1, in %2</source>
        <translation>n’avait encore compté aucune minute lorsqu’elle a été vue pour la dernière fois, à son démarrage %1, dans %2</translation>
    </message>
    <message>
        <source>had counted %1 when last seen at %2, in %3</source>
        <translation>avait compté %1 lorsqu’elle a été vue pour la dernière fois %2, dans %3</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Démarrée</translation>
    </message>
    <message>
        <source>Ended or last seen</source>
        <translation>Terminée ou vue en dernier</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Décompté</translation>
    </message>
    <message>
        <source>Clock span</source>
        <translation>Durée à l’horloge</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fermée</translation>
    </message>
    <message>
        <source>Ended with the session</source>
        <translation>Terminée avec la session</translation>
    </message>
    <message>
        <source>Unexpected</source>
        <translation>Inattendue</translation>
    </message>
    <message>
        <source>No runs in the history yet (%1).</source>
        <translation>Aucune exécution dans l’historique pour l’instant (%1).</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 exécution</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n exécution</numerusform>
            <numerusform>%n exécutions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n ended unexpectedly; counted: longest %2, average %3, total %4</source>
        <translation>
            <numerusform>%1, %n terminée de façon inattendue ; décompte : plus longue %2, moyenne %3, total %4</numerusform>
            <numerusform>%1, %n terminées de façon inattendue ; décompte : plus longue %2, moyenne %3, total %4</numerusform>
        </translation>
    </message>
    <message>
        <source>KelVora&apos;s last run ended unexpectedly</source>
        <translation>La dernière exécution de KelVora s’est terminée de façon inattendue</translation>
    </message>
    <message>
        <source>It %1</source>
        <translation>Elle %1</translation>
    </message>
    <message>
        <source>kelvora: the last run ended unexpectedly: it %1</source>
        <translation>kelvora: la dernière exécution s’est terminée de façon inattendue : elle %1</translation>
    </message>
    <message numerus="yes">
        <source>KelVora&apos;s last %n runs ended unexpectedly</source>
        <translation>
            <numerusform>La dernière exécution de KelVora (%n) s’est terminée de façon inattendue</numerusform>
            <numerusform>Les %n dernières exécutions de KelVora se sont terminées de façon inattendue</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest %1. Earlier runs… in the window&apos;s menu shows them all.</source>
        <translation>La plus récente %1. « Exécutions précédentes… » dans le menu de la fenêtre les montre toutes.</translation>
    </message>
    <message numerus="yes">
        <source>kelvora: %n runs ended unexpectedly; the newest %1</source>
        <translation>
            <numerusform>kelvora: %n exécution s’est terminée de façon inattendue ; elle %1</numerusform>
            <numerusform>kelvora: %n exécutions se sont terminées de façon inattendue ; la plus récente %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunHistory</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>%1: Is a directory</source>
        <translation>%1 : est un dossier</translation>
    </message>
    <message>
        <source>the end of the history of runs %1 is damaged; it is kept as it is, and new runs are written after it</source>
        <translation>la fin de l’historique des exécutions %1 est endommagée ; elle est conservée telle quelle et les nouvelles exécutions sont écrites à la suite</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run, and cannot be put aside</source>
        <translation>le fichier d’exécution %1 ne contient aucune exécution et ne peut pas être mis de côté</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run; it is kept aside as %2</source>
        <translation>le fichier d’exécution %1 ne contient aucune exécution ; il est mis de côté sous le nom %2</translation>
    </message>
    <message>
        <source>cannot keep the history of runs: %1</source>
        <translation>impossible de tenir l’historique des exécutions : %1</translation>
    </message>
    <message>
        <source>cannot write to %1</source>
        <translation>impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>no room left in it for the run&apos;s end</source>
        <translation>il n’y reste plus de place pour la fin de l’exécution</translation>
    </message>
    <message>
        <source>cannot keep this run in the history of runs: %1</source>
        <translation>impossible de conserver cette exécution dans l’historique des exécutions : %1</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds no run; it is kept as it is.</source>
        <translation>La ligne %1 de %2 ne contient aucune exécution ; elle est conservée telle quelle.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1, the first line %2, hold no run; they are kept as they are.</source>
        <translation>
            <numerusform>%n ligne de %1, la ligne %2, ne contient aucune exécution ; elle est conservée telle quelle.</numerusform>
            <numerusform>%n lignes de %1, dont la première est la ligne %2, ne contiennent aucune exécution ; elles sont conservées telles quelles.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1; nor into %2: %3, where the next start will take it for a run that ended unexpectedly</source>
        <translation>impossible d’écrire la fin de cette exécution dans l’historique des exécutions : %1 ; ni dans %2 : %3 ; le prochain démarrage la prendra pour une exécution terminée de façon inattendue</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1</source>
        <translation>impossible d’écrire la fin de cette exécution dans l’historique des exécutions : %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; the runs left in %3 are not written into the history while it is there</source>
        <translation>%1 est %2, pas un fichier ordinaire ; les exécutions restées dans %3 ne sont pas écrites dans l’historique tant qu’il s’y trouve</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; it is left as it is, and so is its run</source>
        <translation>%1 est %2, pas un fichier ordinaire ; il est laissé tel quel, de même que son exécution</translation>
    </message>
</context>
<context>
    <name>RunLanes</name>
    <message numerus="yes">
        <source>%n weeks to %1: no runs</source>
        <translation>
            <numerusform>%n semaine jusqu’au %1 : aucune exécution</numerusform>
            <numerusform>%n semaines jusqu’au %1 : aucune exécution</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 exécution</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n exécution</numerusform>
            <numerusform>%n exécutions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still running</source>
        <translation>
            <numerusform>%n encore en cours</numerusform>
            <numerusform>%n encore en cours</numerusform>
        </translation>
    </message>
    <message>
        <source>on %1 at %2</source>
        <translation>le %1 à %2</translation>
    </message>
    <message>
        <source>none ended unexpectedly</source>
        <translation>aucune terminée de façon inattendue</translation>
    </message>
    <message>
        <source>1 ended unexpectedly, %1</source>
        <translation>1 terminée de façon inattendue, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n ended unexpectedly, the last %1</source>
        <translation>
            <numerusform>%n terminée de façon inattendue, %1</numerusform>
            <numerusform>%n terminées de façon inattendue, la dernière %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks to %1: %2</source>
        <translation>
            <numerusform>%n semaine jusqu’au %1 : %2</numerusform>
            <numerusform>%n semaines jusqu’au %1 : %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>Ended: %1</source>
        <translation>Terminée : %1</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>Vue en dernier : %1</translation>
    </message>
    <message>
        <source>Clock span: as counted</source>
        <translation>Durée à l’horloge : comme décompté</translation>
    </message>
    <message>
        <source>Clock span: %1</source>
        <translation>Durée à l’horloge : %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Runs: %1</source>
        <translation>Exécutions : %1</translation>
    </message>
    <message>
        <source>Ended unexpectedly: %1</source>
        <translation>Terminées de façon inattendue : %1</translation>
    </message>
    <message>
        <source>Longest: %1</source>
        <translation>Plus longue : %1</translation>
    </message>
    <message>
        <source>Longest counted time: %1</source>
        <translation>Plus longue durée décomptée : %1</translation>
    </message>
    <message>
        <source>Average: %1</source>
        <translation>Moyenne : %1</translation>
    </message>
    <message>
        <source>Average counted time: %1</source>
        <translation>Durée moyenne décomptée : %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total : %1</translation>
    </message>
    <message>
        <source>Total counted time: %1</source>
        <translation>Durée totale décomptée : %1</translation>
    </message>
    <message>
        <source>Cannot read the history of runs: %1</source>
        <translation>Impossible de lire l’historique des exécutions : %1</translation>
    </message>
</context>
<context>
    <name>RunningTimeLog</name>
    <message>
        <source>Cannot write the running-time log</source>
        <translation>Impossible d’écrire le journal de durée</translation>
    </message>
    <message>
        <source>The running-time log is written again</source>
        <translation>Le journal de durée est de nouveau écrit</translation>
    </message>
    <message>
        <source>kelvora: the running-time log %1 is written again</source>
        <translation>kelvora: le journal de durée %1 est de nouveau écrit</translation>
    </message>
    <message>
        <source>kelvora: cannot write the running-time log %1: %2; counting goes on and the file keeps its last line</source>
        <translation>kelvora: impossible d’écrire le journal de durée %1 : %2 ; le décompte continue et le fichier garde sa dernière ligne</translation>
    </message>
    <message>
        <source>Cannot write the running-time log: %1. Counting goes on; %2 keeps its last line.</source>
        <translation>Impossible d’écrire le journal de durée : %1. Le décompte continue ; %2 garde sa dernière ligne.</translation>
    </message>
</context>
<context>
    <name>RunsPicture</name>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n exécution</numerusform>
            <numerusform>%n exécutions</numerusform>
        </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécution</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Ended unexpectedly</source>
        <translation>Terminée de façon inattendue</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message numerus="yes">
        <source>Runs of the last %n weeks</source>
        <translation>
            <numerusform>Exécutions de la dernière semaine (%n)</numerusform>
            <numerusform>Exécutions des %n dernières semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No runs in these %n weeks</source>
        <translation>
            <numerusform>Aucune exécution pendant cette %n semaine</numerusform>
            <numerusform>Aucune exécution pendant ces %n semaines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusAreaChoice</name>
    <message>
        <source>On GNOME, add the AppIndicator extension (Debian package gnome-shell-extension-appindicator). The item shows as soon as it runs.</source>
        <translation>Sous GNOME, ajoutez l’extension AppIndicator (paquet Debian gnome-shell-extension-appindicator). L’icône s’affiche dès qu’elle est active.</translation>
    </message>
    <message>
        <source>Add a system tray to the desktop&apos;s panel. The item shows as soon as there is one.</source>
        <translation>Ajoutez une zone de notification au panneau du bureau. L’icône s’affiche dès qu’il y en a une.</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show KelVora</source>
        <translation>Afficher KelVora</translation>
    </message>
    <message>
        <source>Quit KelVora</source>
        <translation>Quitter KelVora</translation>
    </message>
</context>
<context>
    <name>TargetDate</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Not read as a date; type one like %1, optionally with a time</source>
        <translation>Non reconnu comme une date ; saisissez-en une comme %1, éventuellement avec une heure</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>jusqu’au %1</translation>
    </message>
</context>
<context>
    <name>frmKelVora</name>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>Days remaining</source>
        <translation>Jours restants</translation>
    </message>
</context>
</TS>
