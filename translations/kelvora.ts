<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>ContextMenu</name>
    <message>
        <source>Earlier runs…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running time in the status area</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountedTime</name>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 d %2 h %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountingClaim</name>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system refused it (a full disk?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no folder of the user&apos;s own for its lock file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the lock file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not listen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>start KelVora from a desktop session, or under xvfb-run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISPLAY &quot;%1&quot; is not an X11 display name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the X server of display %1 has no such screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no X server answers on display %1 (it may have ended); %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the X server of display %1 refused the connection: %2 (is XAUTHORITY the authorization file of this display?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot connect to the X server of display %1 (libxcb error %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no X11 display (DISPLAY is not set); %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EarlierRunsWindow</name>
    <message>
        <source>Runs, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the history of runs…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier runs – KelVora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KelVora</name>
    <message>
        <source>%1 Counting goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of runs needs attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KelVora cannot keep this setting for its next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvora: a later start in %1 cannot reach this one (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvora: this desktop shows no status area for the running time. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop shows no status area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running time cannot show there. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the history of runs %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Locks</name>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the lock file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another KelVora (process %1) holds the lock %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot take the lock %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>cannot keep the setting in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunFigures</name>
    <message>
        <source>HH:mm:ss &apos;on&apos; d MMM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>had counted no minute yet when last seen at its start at %1, in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>had counted %1 when last seen at %2, in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended or last seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended with the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No runs in the history yet (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KelVora&apos;s last run ended unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvora: the last run ended unexpectedly: it %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The newest %1. Earlier runs… in the window&apos;s menu shows them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n ended unexpectedly; counted: longest %2, average %3, total %4</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KelVora&apos;s last %n runs ended unexpectedly</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kelvora: %n runs ended unexpectedly; the newest %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunHistory</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run, and cannot be put aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run; it is kept aside as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot keep the history of runs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end of the history of runs %1 is damaged; it is kept as it is, and new runs are written after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no room left in it for the run&apos;s end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot keep this run in the history of runs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of %2 holds no run; it is kept as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1; nor into %2: %3, where the next start will take it for a run that ended unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; the runs left in %3 are not written into the history while it is there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; it is left as it is, and so is its run</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1, the first line %2, hold no run; they are kept as they are.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunLanes</name>
    <message>
        <source>1 run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none ended unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 ended unexpectedly, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n weeks to %1: no runs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still running</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ended unexpectedly, the last %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks to %1: %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>Ended: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock span: as counted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock span: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended unexpectedly: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest counted time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average counted time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total counted time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the history of runs: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunningTimeLog</name>
    <message>
        <source>Cannot write the running-time log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running-time log is written again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvora: the running-time log %1 is written again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvora: cannot write the running-time log %1: %2; counting goes on and the file keeps its last line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the running-time log: %1. Counting goes on; %2 keeps its last line.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunsPicture</name>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runs of the last %n weeks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No runs in these %n weeks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusAreaChoice</name>
    <message>
        <source>On GNOME, add the AppIndicator extension (Debian package gnome-shell-extension-appindicator). The item shows as soon as it runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a system tray to the desktop&apos;s panel. The item shows as soon as there is one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show KelVora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit KelVora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TargetDate</name>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read as a date; type one like %1, optionally with a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>until %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmKelVora</name>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days remaining</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
