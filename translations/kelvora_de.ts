<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ContextMenu</name>
    <message>
        <source>Earlier runs…</source>
        <translation>Frühere Läufe…</translation>
    </message>
    <message>
        <source>Running time in the status area</source>
        <translation>Laufzeit im Statusbereich</translation>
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
        <translation>Läuft seit %1</translation>
    </message>
</context>
<context>
    <name>CountingClaim</name>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the system refused it (a full disk?)</source>
        <translation>das System hat es abgelehnt (ist der Datenträger voll?)</translation>
    </message>
    <message>
        <source>there is no folder of the user&apos;s own for its lock file</source>
        <translation>es gibt keinen eigenen Ordner des Benutzers für die Sperrdatei</translation>
    </message>
    <message>
        <source>cannot create the lock file %1: %2</source>
        <translation>die Sperrdatei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>it does not listen: %1</source>
        <translation>es nimmt keine Verbindung an: %1</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <translation>es antwortet nicht</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>an %1 kann nicht auf Verbindungen gewartet werden: %2</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>start KelVora from a desktop session, or under xvfb-run</source>
        <translation>starten Sie KelVora aus einer Desktop-Sitzung oder unter xvfb-run</translation>
    </message>
    <message>
        <source>DISPLAY &quot;%1&quot; is not an X11 display name</source>
        <translation>DISPLAY „%1“ ist kein X11-Anzeigename</translation>
    </message>
    <message>
        <source>the X server of display %1 has no such screen</source>
        <translation>der X-Server der Anzeige %1 hat keinen solchen Bildschirm</translation>
    </message>
    <message>
        <source>no X server answers on display %1 (it may have ended); %2</source>
        <translation>auf der Anzeige %1 antwortet kein X-Server (er wurde vielleicht beendet); %2</translation>
    </message>
    <message>
        <source>the X server of display %1 refused the connection: %2 (is XAUTHORITY the authorization file of this display?)</source>
        <translation>der X-Server der Anzeige %1 hat die Verbindung abgelehnt: %2 (ist XAUTHORITY die Berechtigungsdatei dieser Anzeige?)</translation>
    </message>
    <message>
        <source>cannot connect to the X server of display %1 (libxcb error %2)</source>
        <translation>keine Verbindung zum X-Server der Anzeige %1 möglich (libxcb-Fehler %2)</translation>
    </message>
    <message>
        <source>no X11 display (DISPLAY is not set); %1</source>
        <translation>keine X11-Anzeige (DISPLAY ist nicht gesetzt); %1</translation>
    </message>
</context>
<context>
    <name>EarlierRunsWindow</name>
    <message>
        <source>Runs, newest first</source>
        <translation>Läufe, neueste zuerst</translation>
    </message>
    <message>
        <source>Reading the history of runs…</source>
        <translation>Chronik der Läufe wird gelesen…</translation>
    </message>
    <message>
        <source>Earlier runs – KelVora</source>
        <translation>Frühere Läufe – KelVora</translation>
    </message>
</context>
<context>
    <name>KelVora</name>
    <message>
        <source>cannot read the history of runs %1</source>
        <translation>die Chronik der Läufe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 Counting goes on.</source>
        <translation>%1 Die Zählung läuft weiter.</translation>
    </message>
    <message>
        <source>The history of runs needs attention</source>
        <translation>Die Chronik der Läufe braucht Aufmerksamkeit</translation>
    </message>
    <message>
        <source>KelVora cannot keep this setting for its next start</source>
        <translation>KelVora kann diese Einstellung nicht für den nächsten Start speichern</translation>
    </message>
    <message>
        <source>kelvora: a later start in %1 cannot reach this one (%2)</source>
        <translation>kelvora: ein späterer Start in %1 kann diesen nicht erreichen (%2)</translation>
    </message>
    <message>
        <source>kelvora: this desktop shows no status area for the running time. %1</source>
        <translation>kelvora: dieser Desktop zeigt keinen Statusbereich für die Laufzeit an. %1</translation>
    </message>
    <message>
        <source>This desktop shows no status area</source>
        <translation>Dieser Desktop zeigt keinen Statusbereich an</translation>
    </message>
    <message>
        <source>The running time cannot show there. %1</source>
        <translation>Die Laufzeit kann dort nicht angezeigt werden. %1</translation>
    </message>
</context>
<context>
    <name>Locks</name>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>das System hat es abgelehnt</translation>
    </message>
    <message>
        <source>cannot make the lock file %1: %2</source>
        <translation>die Sperrdatei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>another KelVora (process %1) holds the lock %2</source>
        <translation>ein anderes KelVora (Prozess %1) hält die Sperre %2</translation>
    </message>
    <message>
        <source>cannot take the lock %1: %2</source>
        <translation>die Sperre %1 kann nicht gesetzt werden: %2</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>ein FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>eine Gerätedatei</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>ein Verzeichnis</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <source>it is %1, not a plain file</source>
        <translation>es ist %1, keine reguläre Datei</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>cannot keep the setting in %1: %2</source>
        <translation>die Einstellung kann nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>RunFigures</name>
    <message>
        <source>HH:mm:ss &apos;on&apos; d MMM</source>
        <translation>&apos;am&apos; d.M. &apos;um&apos; HH:mm:ss</translation>
    </message>
    <message>
        <source>had counted no minute yet when last seen at its start at %1, in %2</source>
        <translation>hatte noch keine Minute gezählt, als er zuletzt bei seinem Start %1 gesehen wurde, in %2</translation>
    </message>
    <message>
        <source>had counted %1 when last seen at %2, in %3</source>
        <translation>hatte %1 gezählt, als er zuletzt %2 gesehen wurde, in %3</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Gestartet</translation>
    </message>
    <message>
        <source>Ended or last seen</source>
        <translation>Beendet oder zuletzt gesehen</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Gezählt</translation>
    </message>
    <message>
        <source>Clock span</source>
        <translation>Uhrzeitspanne</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Wie er endete</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Ended with the session</source>
        <translation>Mit der Sitzung beendet</translation>
    </message>
    <message>
        <source>Unexpected</source>
        <translation>Unerwartet</translation>
    </message>
    <message>
        <source>No runs in the history yet (%1).</source>
        <translation>Noch keine Läufe in der Chronik (%1).</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 Lauf</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n Lauf</numerusform>
            <numerusform>%n Läufe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n ended unexpectedly; counted: longest %2, average %3, total %4</source>
        <translation>
            <numerusform>%1, %n unerwartet beendet; gezählt: längster %2, Durchschnitt %3, gesamt %4</numerusform>
            <numerusform>%1, %n unerwartet beendet; gezählt: längster %2, Durchschnitt %3, gesamt %4</numerusform>
        </translation>
    </message>
    <message>
        <source>KelVora&apos;s last run ended unexpectedly</source>
        <translation>Der letzte Lauf von KelVora endete unerwartet</translation>
    </message>
    <message>
        <source>It %1</source>
        <translation>Er %1</translation>
    </message>
    <message>
        <source>kelvora: the last run ended unexpectedly: it %1</source>
        <translation>kelvora: der letzte Lauf endete unerwartet: er %1</translation>
    </message>
    <message numerus="yes">
        <source>KelVora&apos;s last %n runs ended unexpectedly</source>
        <translation>
            <numerusform>Der letzte %n Lauf von KelVora endete unerwartet</numerusform>
            <numerusform>Die letzten %n Läufe von KelVora endeten unerwartet</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest %1. Earlier runs… in the window&apos;s menu shows them all.</source>
        <translation>Der neueste %1. „Frühere Läufe…“ im Menü des Fensters zeigt sie alle.</translation>
    </message>
    <message numerus="yes">
        <source>kelvora: %n runs ended unexpectedly; the newest %1</source>
        <translation>
            <numerusform>kelvora: %n Lauf endete unerwartet; er %1</numerusform>
            <numerusform>kelvora: %n Läufe endeten unerwartet; der neueste %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunHistory</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1: Is a directory</source>
        <translation>%1: Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>the end of the history of runs %1 is damaged; it is kept as it is, and new runs are written after it</source>
        <translation>das Ende der Chronik der Läufe %1 ist beschädigt; es bleibt, wie es ist, und neue Läufe werden dahinter geschrieben</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run, and cannot be put aside</source>
        <translation>die Laufdatei %1 enthält keinen Lauf und kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run; it is kept aside as %2</source>
        <translation>die Laufdatei %1 enthält keinen Lauf; sie wird als %2 beiseitegelegt</translation>
    </message>
    <message>
        <source>cannot keep the history of runs: %1</source>
        <translation>die Chronik der Läufe kann nicht geführt werden: %1</translation>
    </message>
    <message>
        <source>cannot write to %1</source>
        <translation>in %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no room left in it for the run&apos;s end</source>
        <translation>darin ist kein Platz mehr für das Ende des Laufs</translation>
    </message>
    <message>
        <source>cannot keep this run in the history of runs: %1</source>
        <translation>dieser Lauf kann nicht in der Chronik der Läufe festgehalten werden: %1</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds no run; it is kept as it is.</source>
        <translation>Zeile %1 von %2 enthält keinen Lauf; sie bleibt, wie sie ist.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1, the first line %2, hold no run; they are kept as they are.</source>
        <translation>
            <numerusform>%n Zeile von %1, Zeile %2, enthält keinen Lauf; sie bleibt, wie sie ist.</numerusform>
            <numerusform>%n Zeilen von %1, die erste Zeile %2, enthalten keinen Lauf; sie bleiben, wie sie sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1; nor into %2: %3, where the next start will take it for a run that ended unexpectedly</source>
        <translation>das Ende dieses Laufs kann nicht in die Chronik der Läufe geschrieben werden: %1; auch nicht in %2: %3, weshalb der nächste Start ihn für einen unerwartet beendeten Lauf halten wird</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1</source>
        <translation>das Ende dieses Laufs kann nicht in die Chronik der Läufe geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; the runs left in %3 are not written into the history while it is there</source>
        <translation>%1 ist %2, keine reguläre Datei; die in %3 verbliebenen Läufe werden nicht in die Chronik geschrieben, solange es dort liegt</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; it is left as it is, and so is its run</source>
        <translation>%1 ist %2, keine reguläre Datei; es bleibt, wie es ist, und sein Lauf ebenso</translation>
    </message>
</context>
<context>
    <name>RunLanes</name>
    <message numerus="yes">
        <source>%n weeks to %1: no runs</source>
        <translation>
            <numerusform>%n Woche bis %1: keine Läufe</numerusform>
            <numerusform>%n Wochen bis %1: keine Läufe</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 Lauf</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n Lauf</numerusform>
            <numerusform>%n Läufe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still running</source>
        <translation>
            <numerusform>%n läuft noch</numerusform>
            <numerusform>%n laufen noch</numerusform>
        </translation>
    </message>
    <message>
        <source>on %1 at %2</source>
        <translation>am %1 um %2</translation>
    </message>
    <message>
        <source>none ended unexpectedly</source>
        <translation>keiner unerwartet beendet</translation>
    </message>
    <message>
        <source>1 ended unexpectedly, %1</source>
        <translation>1 unerwartet beendet, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n ended unexpectedly, the last %1</source>
        <translation>
            <numerusform>%n unerwartet beendet, %1</numerusform>
            <numerusform>%n unerwartet beendet, der letzte %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks to %1: %2</source>
        <translation>
            <numerusform>%n Woche bis %1: %2</numerusform>
            <numerusform>%n Wochen bis %1: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>Ended: %1</source>
        <translation>Beendet: %1</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>Zuletzt gesehen: %1</translation>
    </message>
    <message>
        <source>Clock span: as counted</source>
        <translation>Uhrzeitspanne: wie gezählt</translation>
    </message>
    <message>
        <source>Clock span: %1</source>
        <translation>Uhrzeitspanne: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Runs: %1</source>
        <translation>Läufe: %1</translation>
    </message>
    <message>
        <source>Ended unexpectedly: %1</source>
        <translation>Unerwartet beendet: %1</translation>
    </message>
    <message>
        <source>Longest: %1</source>
        <translation>Längster: %1</translation>
    </message>
    <message>
        <source>Longest counted time: %1</source>
        <translation>Längste gezählte Zeit: %1</translation>
    </message>
    <message>
        <source>Average: %1</source>
        <translation>Durchschnitt: %1</translation>
    </message>
    <message>
        <source>Average counted time: %1</source>
        <translation>Durchschnittlich gezählte Zeit: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Gesamt: %1</translation>
    </message>
    <message>
        <source>Total counted time: %1</source>
        <translation>Gezählte Zeit insgesamt: %1</translation>
    </message>
    <message>
        <source>Cannot read the history of runs: %1</source>
        <translation>Die Chronik der Läufe kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>RunningTimeLog</name>
    <message>
        <source>Cannot write the running-time log</source>
        <translation>Das Laufzeitprotokoll kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The running-time log is written again</source>
        <translation>Das Laufzeitprotokoll wird wieder geschrieben</translation>
    </message>
    <message>
        <source>kelvora: the running-time log %1 is written again</source>
        <translation>kelvora: das Laufzeitprotokoll %1 wird wieder geschrieben</translation>
    </message>
    <message>
        <source>kelvora: cannot write the running-time log %1: %2; counting goes on and the file keeps its last line</source>
        <translation>kelvora: das Laufzeitprotokoll %1 kann nicht geschrieben werden: %2; die Zählung läuft weiter und die Datei behält ihre letzte Zeile</translation>
    </message>
    <message>
        <source>Cannot write the running-time log: %1. Counting goes on; %2 keeps its last line.</source>
        <translation>Das Laufzeitprotokoll kann nicht geschrieben werden: %1. Die Zählung läuft weiter; in %2 bleibt die letzte Zeile erhalten.</translation>
    </message>
</context>
<context>
    <name>RunsPicture</name>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n Lauf</numerusform>
            <numerusform>%n Läufe</numerusform>
        </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Ended unexpectedly</source>
        <translation>Unerwartet beendet</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message numerus="yes">
        <source>Runs of the last %n weeks</source>
        <translation>
            <numerusform>Läufe der letzten %n Woche</numerusform>
            <numerusform>Läufe der letzten %n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No runs in these %n weeks</source>
        <translation>
            <numerusform>Keine Läufe in dieser %n Woche</numerusform>
            <numerusform>Keine Läufe in diesen %n Wochen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusAreaChoice</name>
    <message>
        <source>On GNOME, add the AppIndicator extension (Debian package gnome-shell-extension-appindicator). The item shows as soon as it runs.</source>
        <translation>Fügen Sie unter GNOME die Erweiterung AppIndicator hinzu (Debian-Paket gnome-shell-extension-appindicator). Das Symbol erscheint, sobald sie läuft.</translation>
    </message>
    <message>
        <source>Add a system tray to the desktop&apos;s panel. The item shows as soon as there is one.</source>
        <translation>Fügen Sie der Leiste des Desktops einen Statusbereich (System-Tray) hinzu. Das Symbol erscheint, sobald es einen gibt.</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show KelVora</source>
        <translation>KelVora anzeigen</translation>
    </message>
    <message>
        <source>Quit KelVora</source>
        <translation>KelVora beenden</translation>
    </message>
</context>
<context>
    <name>TargetDate</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Not read as a date; type one like %1, optionally with a time</source>
        <translation>Nicht als Datum erkannt; geben Sie eines wie %1 ein, wahlweise mit Uhrzeit</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>bis %1</translation>
    </message>
</context>
<context>
    <name>frmKelVora</name>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Days remaining</source>
        <translation>Verbleibende Tage</translation>
    </message>
</context>
</TS>
