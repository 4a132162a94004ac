<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ContextMenu</name>
    <message>
        <source>Earlier runs…</source>
        <translation>Eerdere sessies…</translation>
    </message>
    <message>
        <source>Running time in the status area</source>
        <translation>Looptijd in het systeemvak</translation>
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
        <translation>%1 d %2 u %3</translation>
    </message>
    <message>
        <source>%1 h %2</source>
        <translation>%1 u %2</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>Actief sinds %1</translation>
    </message>
</context>
<context>
    <name>CountingClaim</name>
    <message>
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>the system refused it (a full disk?)</source>
        <translation>het systeem weigerde het (schijf vol?)</translation>
    </message>
    <message>
        <source>there is no folder of the user&apos;s own for its lock file</source>
        <translation>er is geen eigen map van de gebruiker voor het vergrendelingsbestand</translation>
    </message>
    <message>
        <source>cannot create the lock file %1: %2</source>
        <translation>kan het vergrendelingsbestand %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>it does not listen: %1</source>
        <translation>het neemt geen verbindingen aan: %1</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <translation>het antwoordt niet</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>kan niet luisteren op %1: %2</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>start KelVora from a desktop session, or under xvfb-run</source>
        <translation>start KelVora vanuit een bureaubladsessie of met xvfb-run</translation>
    </message>
    <message>
        <source>DISPLAY &quot;%1&quot; is not an X11 display name</source>
        <translation>DISPLAY ‘%1’ is geen X11-schermnaam</translation>
    </message>
    <message>
        <source>the X server of display %1 has no such screen</source>
        <translation>de X-server van scherm %1 heeft zo’n scherm niet</translation>
    </message>
    <message>
        <source>no X server answers on display %1 (it may have ended); %2</source>
        <translation>geen X-server antwoordt op scherm %1 (misschien is hij gestopt); %2</translation>
    </message>
    <message>
        <source>the X server of display %1 refused the connection: %2 (is XAUTHORITY the authorization file of this display?)</source>
        <translation>de X-server van scherm %1 weigerde de verbinding: %2 (is XAUTHORITY het autorisatiebestand van dit scherm?)</translation>
    </message>
    <message>
        <source>cannot connect to the X server of display %1 (libxcb error %2)</source>
        <translation>kan geen verbinding maken met de X-server van scherm %1 (libxcb-fout %2)</translation>
    </message>
    <message>
        <source>no X11 display (DISPLAY is not set); %1</source>
        <translation>geen X11-scherm (DISPLAY is niet ingesteld); %1</translation>
    </message>
</context>
<context>
    <name>EarlierRunsWindow</name>
    <message>
        <source>Runs, newest first</source>
        <translation>Sessies, nieuwste eerst</translation>
    </message>
    <message>
        <source>Reading the history of runs…</source>
        <translation>Sessiegeschiedenis wordt gelezen…</translation>
    </message>
    <message>
        <source>Earlier runs – KelVora</source>
        <translation>Eerdere sessies – KelVora</translation>
    </message>
</context>
<context>
    <name>KelVora</name>
    <message>
        <source>cannot read the history of runs %1</source>
        <translation>kan de sessiegeschiedenis %1 niet lezen</translation>
    </message>
    <message>
        <source>%1 Counting goes on.</source>
        <translation>%1 Het tellen gaat door.</translation>
    </message>
    <message>
        <source>The history of runs needs attention</source>
        <translation>De sessiegeschiedenis vraagt aandacht</translation>
    </message>
    <message>
        <source>KelVora cannot keep this setting for its next start</source>
        <translation>KelVora kan deze instelling niet bewaren voor de volgende start</translation>
    </message>
    <message>
        <source>kelvora: a later start in %1 cannot reach this one (%2)</source>
        <translation>kelvora: een latere start in %1 kan deze niet bereiken (%2)</translation>
    </message>
    <message>
        <source>kelvora: this desktop shows no status area for the running time. %1</source>
        <translation>kelvora: dit bureaublad heeft geen systeemvak voor de looptijd. %1</translation>
    </message>
    <message>
        <source>This desktop shows no status area</source>
        <translation>Dit bureaublad heeft geen systeemvak</translation>
    </message>
    <message>
        <source>The running time cannot show there. %1</source>
        <translation>De looptijd kan daar niet worden getoond. %1</translation>
    </message>
</context>
<context>
    <name>Locks</name>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>het systeem weigerde het</translation>
    </message>
    <message>
        <source>cannot make the lock file %1: %2</source>
        <translation>kan het vergrendelingsbestand %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>another KelVora (process %1) holds the lock %2</source>
        <translation>een andere KelVora (proces %1) houdt de vergrendeling %2 vast</translation>
    </message>
    <message>
        <source>cannot take the lock %1: %2</source>
        <translation>kan de vergrendeling %1 niet verkrijgen: %2</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>een FIFO (named pipe)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>een speciaal bestand</translation>
    </message>
    <message>
        <source>it is %1, not a plain file</source>
        <translation>het is %1, geen gewoon bestand</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>is een map</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>cannot keep the setting in %1: %2</source>
        <translation>kan de instelling niet bewaren in %1: %2</translation>
    </message>
</context>
<context>
    <name>RunFigures</name>
    <message>
        <source>HH:mm:ss &apos;on&apos; d MMM</source>
        <translation>&apos;op&apos; d-M &apos;om&apos; HH:mm:ss</translation>
    </message>
    <message>
        <source>had counted no minute yet when last seen at its start at %1, in %2</source>
        <translation>had nog geen minuut geteld en werd het laatst gezien bij de start %1, in %2</translation>
    </message>
    <message>
        <source>had counted %1 when last seen at %2, in %3</source>
        <translation>had %1 geteld en werd het laatst gezien %2, in %3</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Gestart</translation>
    </message>
    <message>
        <source>Ended or last seen</source>
        <translation>Beëindigd of het laatst gezien</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Geteld</translation>
    </message>
    <message>
        <source>Clock span</source>
        <translation>Kloktijd</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Hoe beëindigd</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Gesloten</translation>
    </message>
    <message>
        <source>Ended with the session</source>
        <translation>Beëindigd bij afmelden</translation>
    </message>
    <message>
        <source>Unexpected</source>
        <translation>Onverwacht</translation>
    </message>
    <message>
        <source>No runs in the history yet (%1).</source>
        <translation>Nog geen sessies in de geschiedenis (%1).</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 sessie</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n sessie</numerusform>
            <numerusform>%n sessies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n ended unexpectedly; counted: longest %2, average %3, total %4</source>
        <translation>
            <numerusform>%1, %n onverwacht beëindigd; geteld: langste %2, gemiddeld %3, totaal %4</numerusform>
            <numerusform>%1, %n onverwacht beëindigd; geteld: langste %2, gemiddeld %3, totaal %4</numerusform>
        </translation>
    </message>
    <message>
        <source>KelVora&apos;s last run ended unexpectedly</source>
        <translation>De laatste sessie van KelVora is onverwacht beëindigd</translation>
    </message>
    <message>
        <source>It %1</source>
        <translation>De sessie %1</translation>
    </message>
    <message>
        <source>kelvora: the last run ended unexpectedly: it %1</source>
        <translation>kelvora: de laatste sessie is onverwacht beëindigd: ze %1</translation>
    </message>
    <message numerus="yes">
        <source>KelVora&apos;s last %n runs ended unexpectedly</source>
        <translation>
            <numerusform>De laatste %n sessie van KelVora is onverwacht beëindigd</numerusform>
            <numerusform>De laatste %n sessies van KelVora zijn onverwacht beëindigd</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest %1. Earlier runs… in the window&apos;s menu shows them all.</source>
        <translation>De nieuwste %1. ‘Eerdere sessies…’ in het venstermenu toont ze allemaal.</translation>
    </message>
    <message numerus="yes">
        <source>kelvora: %n runs ended unexpectedly; the newest %1</source>
        <translation>
            <numerusform>kelvora: %n sessie is onverwacht beëindigd; ze %1</numerusform>
            <numerusform>kelvora: %n sessies zijn onverwacht beëindigd; de nieuwste %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunHistory</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>kan de map %1 niet aanmaken</translation>
    </message>
    <message>
        <source>%1: Is a directory</source>
        <translation>%1: is een map</translation>
    </message>
    <message>
        <source>the end of the history of runs %1 is damaged; it is kept as it is, and new runs are written after it</source>
        <translation>het einde van de sessiegeschiedenis %1 is beschadigd; het blijft zoals het is en nieuwe sessies worden erachter geschreven</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run, and cannot be put aside</source>
        <translation>het sessiebestand %1 bevat geen sessie en kan niet opzij worden gezet</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run; it is kept aside as %2</source>
        <translation>het sessiebestand %1 bevat geen sessie; het is opzij gezet als %2</translation>
    </message>
    <message>
        <source>cannot keep the history of runs: %1</source>
        <translation>kan de sessiegeschiedenis niet bijhouden: %1</translation>
    </message>
    <message>
        <source>cannot write to %1</source>
        <translation>kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>no room left in it for the run&apos;s end</source>
        <translation>er is geen ruimte meer voor het einde van de sessie</translation>
    </message>
    <message>
        <source>cannot keep this run in the history of runs: %1</source>
        <translation>kan deze sessie niet in de sessiegeschiedenis bewaren: %1</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds no run; it is kept as it is.</source>
        <translation>Regel %1 van %2 bevat geen sessie; hij blijft zoals hij is.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1, the first line %2, hold no run; they are kept as they are.</source>
        <translation>
            <numerusform>%n regel van %1, regel %2, bevat geen sessie; hij blijft zoals hij is.</numerusform>
            <numerusform>%n regels van %1, de eerste regel %2, bevatten geen sessie; ze blijven zoals ze zijn.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>kan %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1; nor into %2: %3, where the next start will take it for a run that ended unexpectedly</source>
        <translation>kan het einde van deze sessie niet in de sessiegeschiedenis schrijven: %1; ook niet in %2: %3, dus de volgende start zal haar als onverwacht beëindigd beschouwen</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1</source>
        <translation>kan het einde van deze sessie niet in de sessiegeschiedenis schrijven: %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; the runs left in %3 are not written into the history while it is there</source>
        <translation>%1 is %2, geen gewoon bestand; de sessies die in %3 achterbleven, worden niet in de sessiegeschiedenis geschreven zolang het daar staat</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; it is left as it is, and so is its run</source>
        <translation>%1 is %2, geen gewoon bestand; het blijft zoals het is, en zijn sessie ook</translation>
    </message>
</context>
<context>
    <name>RunLanes</name>
    <message numerus="yes">
        <source>%n weeks to %1: no runs</source>
        <translation>
            <numerusform>%n week tot %1: geen sessies</numerusform>
            <numerusform>%n weken tot %1: geen sessies</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 sessie</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n sessie</numerusform>
            <numerusform>%n sessies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still running</source>
        <translation>
            <numerusform>%n nog actief</numerusform>
            <numerusform>%n nog actief</numerusform>
        </translation>
    </message>
    <message>
        <source>on %1 at %2</source>
        <translation>op %1 om %2</translation>
    </message>
    <message>
        <source>none ended unexpectedly</source>
        <translation>geen onverwacht beëindigd</translation>
    </message>
    <message>
        <source>1 ended unexpectedly, %1</source>
        <translation>1 onverwacht beëindigd, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n ended unexpectedly, the last %1</source>
        <translation>
            <numerusform>%n onverwacht beëindigd, %1</numerusform>
            <numerusform>%n onverwacht beëindigd, de laatste %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks to %1: %2</source>
        <translation>
            <numerusform>%n week tot %1: %2</numerusform>
            <numerusform>%n weken tot %1: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>Ended: %1</source>
        <translation>Beëindigd: %1</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>Het laatst gezien: %1</translation>
    </message>
    <message>
        <source>Clock span: as counted</source>
        <translation>Kloktijd: zoals geteld</translation>
    </message>
    <message>
        <source>Clock span: %1</source>
        <translation>Kloktijd: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Runs: %1</source>
        <translation>Sessies: %1</translation>
    </message>
    <message>
        <source>Ended unexpectedly: %1</source>
        <translation>Onverwacht beëindigd: %1</translation>
    </message>
    <message>
        <source>Longest: %1</source>
        <translation>Langste: %1</translation>
    </message>
    <message>
        <source>Longest counted time: %1</source>
        <translation>Langste getelde tijd: %1</translation>
    </message>
    <message>
        <source>Average: %1</source>
        <translation>Gemiddeld: %1</translation>
    </message>
    <message>
        <source>Average counted time: %1</source>
        <translation>Gemiddelde getelde tijd: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totaal: %1</translation>
    </message>
    <message>
        <source>Total counted time: %1</source>
        <translation>Totale getelde tijd: %1</translation>
    </message>
    <message>
        <source>Cannot read the history of runs: %1</source>
        <translation>Kan de sessiegeschiedenis niet lezen: %1</translation>
    </message>
</context>
<context>
    <name>RunningTimeLog</name>
    <message>
        <source>Cannot write the running-time log</source>
        <translation>Kan het looptijdlogboek niet schrijven</translation>
    </message>
    <message>
        <source>The running-time log is written again</source>
        <translation>Het looptijdlogboek wordt weer geschreven</translation>
    </message>
    <message>
        <source>kelvora: the running-time log %1 is written again</source>
        <translation>kelvora: het looptijdlogboek %1 wordt weer geschreven</translation>
    </message>
    <message>
        <source>kelvora: cannot write the running-time log %1: %2; counting goes on and the file keeps its last line</source>
        <translation>kelvora: kan het looptijdlogboek %1 niet schrijven: %2; het tellen gaat door en het bestand houdt zijn laatste regel</translation>
    </message>
    <message>
        <source>Cannot write the running-time log: %1. Counting goes on; %2 keeps its last line.</source>
        <translation>Kan het looptijdlogboek niet schrijven: %1. Het tellen gaat door; %2 houdt zijn laatste regel.</translation>
    </message>
</context>
<context>
    <name>RunsPicture</name>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n sessie</numerusform>
            <numerusform>%n sessies</numerusform>
        </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Sessie</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Ended unexpectedly</source>
        <translation>Onverwacht beëindigd</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message numerus="yes">
        <source>Runs of the last %n weeks</source>
        <translation>
            <numerusform>Sessies van de laatste %n week</numerusform>
            <numerusform>Sessies van de laatste %n weken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No runs in these %n weeks</source>
        <translation>
            <numerusform>Geen sessies in deze %n week</numerusform>
            <numerusform>Geen sessies in deze %n weken</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusAreaChoice</name>
    <message>
        <source>On GNOME, add the AppIndicator extension (Debian package gnome-shell-extension-appindicator). The item shows as soon as it runs.</source>
        <translation>Voeg onder GNOME de extensie AppIndicator toe (Debian-pakket gnome-shell-extension-appindicator). Het pictogram verschijnt zodra die actief is.</translation>
    </message>
    <message>
        <source>Add a system tray to the desktop&apos;s panel. The item shows as soon as there is one.</source>
        <translation>Voeg een systeemvak toe aan het paneel van het bureaublad. Het pictogram verschijnt zodra er een is.</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show KelVora</source>
        <translation>KelVora tonen</translation>
    </message>
    <message>
        <source>Quit KelVora</source>
        <translation>KelVora afsluiten</translation>
    </message>
</context>
<context>
    <name>TargetDate</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Not read as a date; type one like %1, optionally with a time</source>
        <translation>Niet herkend als datum; typ er een zoals %1, eventueel met een tijd</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>tot %1</translation>
    </message>
</context>
<context>
    <name>frmKelVora</name>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>Days remaining</source>
        <translation>Resterende dagen</translation>
    </message>
</context>
</TS>
