<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ContextMenu</name>
    <message>
        <source>Earlier runs…</source>
        <translation>Wcześniejsze uruchomienia…</translation>
    </message>
    <message>
        <source>Running time in the status area</source>
        <translation>Czas działania w obszarze powiadomień</translation>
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
        <translation>Działa od %1</translation>
    </message>
</context>
<context>
    <name>CountingClaim</name>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>the system refused it (a full disk?)</source>
        <translation>system odmówił (pełny dysk?)</translation>
    </message>
    <message>
        <source>there is no folder of the user&apos;s own for its lock file</source>
        <translation>brak własnego katalogu użytkownika na plik blokady</translation>
    </message>
    <message>
        <source>cannot create the lock file %1: %2</source>
        <translation>nie można utworzyć pliku blokady %1: %2</translation>
    </message>
    <message>
        <source>it does not listen: %1</source>
        <translation>nie przyjmuje połączeń: %1</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <translation>nie odpowiada</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>nie można nasłuchiwać na %1: %2</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>start KelVora from a desktop session, or under xvfb-run</source>
        <translation>uruchom KelVora z sesji pulpitu lub przez xvfb-run</translation>
    </message>
    <message>
        <source>DISPLAY &quot;%1&quot; is not an X11 display name</source>
        <translation>DISPLAY „%1” nie jest nazwą ekranu X11</translation>
    </message>
    <message>
        <source>the X server of display %1 has no such screen</source>
        <translation>serwer X ekranu %1 nie ma takiego ekranu</translation>
    </message>
    <message>
        <source>no X server answers on display %1 (it may have ended); %2</source>
        <translation>na ekranie %1 nie odpowiada żaden serwer X (mógł zostać zakończony); %2</translation>
    </message>
    <message>
        <source>the X server of display %1 refused the connection: %2 (is XAUTHORITY the authorization file of this display?)</source>
        <translation>serwer X ekranu %1 odrzucił połączenie: %2 (czy XAUTHORITY wskazuje plik autoryzacji tego ekranu?)</translation>
    </message>
    <message>
        <source>cannot connect to the X server of display %1 (libxcb error %2)</source>
        <translation>nie można połączyć się z serwerem X ekranu %1 (błąd libxcb %2)</translation>
    </message>
    <message>
        <source>no X11 display (DISPLAY is not set); %1</source>
        <translation>brak ekranu X11 (zmienna DISPLAY nie jest ustawiona); %1</translation>
    </message>
</context>
<context>
    <name>EarlierRunsWindow</name>
    <message>
        <source>Runs, newest first</source>
        <translation>Uruchomienia, od najnowszego</translation>
    </message>
    <message>
        <source>Reading the history of runs…</source>
        <translation>Odczytywanie historii uruchomień…</translation>
    </message>
    <message>
        <source>Earlier runs – KelVora</source>
        <translation>Wcześniejsze uruchomienia – KelVora</translation>
    </message>
</context>
<context>
    <name>KelVora</name>
    <message>
        <source>cannot read the history of runs %1</source>
        <translation>nie można odczytać historii uruchomień %1</translation>
    </message>
    <message>
        <source>%1 Counting goes on.</source>
        <translation>%1 Liczenie trwa dalej.</translation>
    </message>
    <message>
        <source>The history of runs needs attention</source>
        <translation>Historia uruchomień wymaga uwagi</translation>
    </message>
    <message>
        <source>KelVora cannot keep this setting for its next start</source>
        <translation>KelVora nie może zachować tego ustawienia do następnego uruchomienia</translation>
    </message>
    <message>
        <source>kelvora: a later start in %1 cannot reach this one (%2)</source>
        <translation>kelvora: późniejsze uruchomienie w %1 nie może połączyć się z tym (%2)</translation>
    </message>
    <message>
        <source>kelvora: this desktop shows no status area for the running time. %1</source>
        <translation>kelvora: to środowisko pulpitu nie pokazuje obszaru powiadomień dla czasu działania. %1</translation>
    </message>
    <message>
        <source>This desktop shows no status area</source>
        <translation>To środowisko pulpitu nie pokazuje obszaru powiadomień</translation>
    </message>
    <message>
        <source>The running time cannot show there. %1</source>
        <translation>Czas działania nie może być tam pokazany. %1</translation>
    </message>
</context>
<context>
    <name>Locks</name>
    <message>
        <source>Permission denied</source>
        <translation>Brak uprawnień</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>system odmówił</translation>
    </message>
    <message>
        <source>cannot make the lock file %1: %2</source>
        <translation>nie można utworzyć pliku blokady %1: %2</translation>
    </message>
    <message>
        <source>another KelVora (process %1) holds the lock %2</source>
        <translation>inny KelVora (proces %1) trzyma blokadę %2</translation>
    </message>
    <message>
        <source>cannot take the lock %1: %2</source>
        <translation>nie można założyć blokady %1: %2</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>kolejka FIFO (potok nazwany)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>katalog</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>plik specjalny</translation>
    </message>
    <message>
        <source>it is %1, not a plain file</source>
        <translation>to %1, a nie zwykły plik</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>jest katalogiem</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>cannot keep the setting in %1: %2</source>
        <translation>nie można zapisać ustawienia w %1: %2</translation>
    </message>
</context>
<context>
    <name>RunFigures</name>
    <message>
        <source>HH:mm:ss &apos;on&apos; d MMM</source>
        <translation>d.MM &apos;o&apos; HH:mm:ss</translation>
    </message>
    <message>
        <source>had counted no minute yet when last seen at its start at %1, in %2</source>
        <translation>nie naliczyło jeszcze ani minuty, gdy ostatnio widziano je przy starcie %1, w %2</translation>
    </message>
    <message>
        <source>had counted %1 when last seen at %2, in %3</source>
        <translation>naliczyło %1, gdy ostatnio widziano je %2, w %3</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Rozpoczęte</translation>
    </message>
    <message>
        <source>Ended or last seen</source>
        <translation>Zakończone lub ostatnio widziane</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Naliczone</translation>
    </message>
    <message>
        <source>Clock span</source>
        <translation>Czas zegarowy</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Sposób zakończenia</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Działa</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zamknięte</translation>
    </message>
    <message>
        <source>Ended with the session</source>
        <translation>Zakończone wraz z sesją</translation>
    </message>
    <message>
        <source>Unexpected</source>
        <translation>Nieoczekiwane</translation>
    </message>
    <message>
        <source>No runs in the history yet (%1).</source>
        <translation>W historii nie ma jeszcze uruchomień (%1).</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 uruchomienie</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n uruchomienie</numerusform>
            <numerusform>%n uruchomienia</numerusform>
            <numerusform>%n uruchomień</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n ended unexpectedly; counted: longest %2, average %3, total %4</source>
        <translation>
            <numerusform>%1, %n zakończyło się nieoczekiwanie; naliczono: najdłużej %2, średnio %3, łącznie %4</numerusform>
            <numerusform>%1, %n zakończyły się nieoczekiwanie; naliczono: najdłużej %2, średnio %3, łącznie %4</numerusform>
            <numerusform>%1, %n zakończyło się nieoczekiwanie; naliczono: najdłużej %2, średnio %3, łącznie %4</numerusform>
        </translation>
    </message>
    <message>
        <source>KelVora&apos;s last run ended unexpectedly</source>
        <translation>Ostatnie uruchomienie KelVora zakończyło się nieoczekiwanie</translation>
    </message>
    <message>
        <source>It %1</source>
        <translation>Uruchomienie %1</translation>
    </message>
    <message>
        <source>kelvora: the last run ended unexpectedly: it %1</source>
        <translation>kelvora: ostatnie uruchomienie zakończyło się nieoczekiwanie: %1</translation>
    </message>
    <message numerus="yes">
        <source>KelVora&apos;s last %n runs ended unexpectedly</source>
        <translation>
            <numerusform>Ostatnie %n uruchomienie KelVora zakończyło się nieoczekiwanie</numerusform>
            <numerusform>Ostatnie %n uruchomienia KelVora zakończyły się nieoczekiwanie</numerusform>
            <numerusform>Ostatnie %n uruchomień KelVora zakończyło się nieoczekiwanie</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest %1. Earlier runs… in the window&apos;s menu shows them all.</source>
        <translation>Najnowsze %1. „Wcześniejsze uruchomienia…” w menu okna pokazuje wszystkie.</translation>
    </message>
    <message numerus="yes">
        <source>kelvora: %n runs ended unexpectedly; the newest %1</source>
        <translation>
            <numerusform>kelvora: %n uruchomienie zakończyło się nieoczekiwanie; najnowsze %1</numerusform>
            <numerusform>kelvora: %n uruchomienia zakończyły się nieoczekiwanie; najnowsze %1</numerusform>
            <numerusform>kelvora: %n uruchomień zakończyło się nieoczekiwanie; najnowsze %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunHistory</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>nie można utworzyć katalogu %1</translation>
    </message>
    <message>
        <source>%1: Is a directory</source>
        <translation>%1: jest katalogiem</translation>
    </message>
    <message>
        <source>the end of the history of runs %1 is damaged; it is kept as it is, and new runs are written after it</source>
        <translation>koniec historii uruchomień %1 jest uszkodzony; pozostaje bez zmian, a nowe uruchomienia są zapisywane za nim</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run, and cannot be put aside</source>
        <translation>plik uruchomienia %1 nie zawiera uruchomienia i nie można go odłożyć na bok</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run; it is kept aside as %2</source>
        <translation>plik uruchomienia %1 nie zawiera uruchomienia; odłożono go na bok jako %2</translation>
    </message>
    <message>
        <source>cannot keep the history of runs: %1</source>
        <translation>nie można prowadzić historii uruchomień: %1</translation>
    </message>
    <message>
        <source>cannot write to %1</source>
        <translation>nie można zapisać do %1</translation>
    </message>
    <message>
        <source>no room left in it for the run&apos;s end</source>
        <translation>brak w nim miejsca na koniec uruchomienia</translation>
    </message>
    <message>
        <source>cannot keep this run in the history of runs: %1</source>
        <translation>nie można zachować tego uruchomienia w historii uruchomień: %1</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds no run; it is kept as it is.</source>
        <translation>Wiersz %1 pliku %2 nie zawiera uruchomienia; pozostaje bez zmian.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1, the first line %2, hold no run; they are kept as they are.</source>
        <translation>
            <numerusform>%n wiersz pliku %1, wiersz %2, nie zawiera uruchomienia; pozostaje bez zmian.</numerusform>
            <numerusform>%n wiersze pliku %1, pierwszy z nich %2, nie zawierają uruchomień; pozostają bez zmian.</numerusform>
            <numerusform>%n wierszy pliku %1, pierwszy z nich %2, nie zawiera uruchomień; pozostają bez zmian.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>nie można utworzyć %1: %2</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1; nor into %2: %3, where the next start will take it for a run that ended unexpectedly</source>
        <translation>nie można zapisać końca tego uruchomienia w historii uruchomień: %1; ani w %2: %3, więc następne uruchomienie uzna je za zakończone nieoczekiwanie</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1</source>
        <translation>nie można zapisać końca tego uruchomienia w historii uruchomień: %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; the runs left in %3 are not written into the history while it is there</source>
        <translation>%1 to %2, a nie zwykły plik; uruchomienia pozostawione w %3 nie są zapisywane do historii, dopóki on tam pozostaje</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; it is left as it is, and so is its run</source>
        <translation>%1 to %2, a nie zwykły plik; pozostaje bez zmian, podobnie jak jego uruchomienie</translation>
    </message>
</context>
<context>
    <name>RunLanes</name>
    <message numerus="yes">
        <source>%n weeks to %1: no runs</source>
        <translation>
            <numerusform>%n tydzień do %1: brak uruchomień</numerusform>
            <numerusform>%n tygodnie do %1: brak uruchomień</numerusform>
            <numerusform>%n tygodni do %1: brak uruchomień</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 uruchomienie</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n uruchomienie</numerusform>
            <numerusform>%n uruchomienia</numerusform>
            <numerusform>%n uruchomień</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still running</source>
        <translation>
            <numerusform>%n nadal działa</numerusform>
            <numerusform>%n nadal działają</numerusform>
            <numerusform>%n nadal działa</numerusform>
        </translation>
    </message>
    <message>
        <source>on %1 at %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>none ended unexpectedly</source>
        <translation>żadne nie zakończyło się nieoczekiwanie</translation>
    </message>
    <message>
        <source>1 ended unexpectedly, %1</source>
        <translation>1 zakończyło się nieoczekiwanie, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n ended unexpectedly, the last %1</source>
        <translation>
            <numerusform>%n zakończyło się nieoczekiwanie, ostatnie %1</numerusform>
            <numerusform>%n zakończyły się nieoczekiwanie, ostatnie %1</numerusform>
            <numerusform>%n zakończyło się nieoczekiwanie, ostatnie %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks to %1: %2</source>
        <translation>
            <numerusform>%n tydzień do %1: %2</numerusform>
            <numerusform>%n tygodnie do %1: %2</numerusform>
            <numerusform>%n tygodni do %1: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>Ended: %1</source>
        <translation>Zakończone: %1</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>Ostatnio widziane: %1</translation>
    </message>
    <message>
        <source>Clock span: as counted</source>
        <translation>Czas zegarowy: jak naliczony</translation>
    </message>
    <message>
        <source>Clock span: %1</source>
        <translation>Czas zegarowy: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Runs: %1</source>
        <translation>Uruchomienia: %1</translation>
    </message>
    <message>
        <source>Ended unexpectedly: %1</source>
        <translation>Zakończone nieoczekiwanie: %1</translation>
    </message>
    <message>
        <source>Longest: %1</source>
        <translation>Najdłuższe: %1</translation>
    </message>
    <message>
        <source>Longest counted time: %1</source>
        <translation>Najdłuższy naliczony czas: %1</translation>
    </message>
    <message>
        <source>Average: %1</source>
        <translation>Średnio: %1</translation>
    </message>
    <message>
        <source>Average counted time: %1</source>
        <translation>Średni naliczony czas: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Łącznie: %1</translation>
    </message>
    <message>
        <source>Total counted time: %1</source>
        <translation>Łączny naliczony czas: %1</translation>
    </message>
    <message>
        <source>Cannot read the history of runs: %1</source>
        <translation>Nie można odczytać historii uruchomień: %1</translation>
    </message>
</context>
<context>
    <name>RunningTimeLog</name>
    <message>
        <source>Cannot write the running-time log</source>
        <translation>Nie można zapisać dziennika czasu działania</translation>
    </message>
    <message>
        <source>The running-time log is written again</source>
        <translation>Dziennik czasu działania jest znów zapisywany</translation>
    </message>
    <message>
        <source>kelvora: the running-time log %1 is written again</source>
        <translation>kelvora: dziennik czasu działania %1 jest znów zapisywany</translation>
    </message>
    <message>
        <source>kelvora: cannot write the running-time log %1: %2; counting goes on and the file keeps its last line</source>
        <translation>kelvora: nie można zapisać dziennika czasu działania %1: %2; liczenie trwa dalej, a plik zachowuje ostatni wiersz</translation>
    </message>
    <message>
        <source>Cannot write the running-time log: %1. Counting goes on; %2 keeps its last line.</source>
        <translation>Nie można zapisać dziennika czasu działania: %1. Liczenie trwa dalej; %2 zachowuje ostatni wiersz.</translation>
    </message>
</context>
<context>
    <name>RunsPicture</name>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n uruchomienie</numerusform>
            <numerusform>%n uruchomienia</numerusform>
            <numerusform>%n uruchomień</numerusform>
        </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uruchomienie</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Działa</translation>
    </message>
    <message>
        <source>Ended unexpectedly</source>
        <translation>Zakończone nieoczekiwanie</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message numerus="yes">
        <source>Runs of the last %n weeks</source>
        <translation>
            <numerusform>Uruchomienia z ostatniego %n tygodnia</numerusform>
            <numerusform>Uruchomienia z ostatnich %n tygodni</numerusform>
            <numerusform>Uruchomienia z ostatnich %n tygodni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No runs in these %n weeks</source>
        <translation>
            <numerusform>Brak uruchomień w tym %n tygodniu</numerusform>
            <numerusform>Brak uruchomień w tych %n tygodniach</numerusform>
            <numerusform>Brak uruchomień w tych %n tygodniach</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusAreaChoice</name>
    <message>
        <source>On GNOME, add the AppIndicator extension (Debian package gnome-shell-extension-appindicator). The item shows as soon as it runs.</source>
        <translation>W GNOME dodaj rozszerzenie AppIndicator (pakiet Debiana gnome-shell-extension-appindicator). Ikona pojawi się, gdy tylko zacznie ono działać.</translation>
    </message>
    <message>
        <source>Add a system tray to the desktop&apos;s panel. The item shows as soon as there is one.</source>
        <translation>Dodaj zasobnik systemowy do panelu pulpitu. Ikona pojawi się, gdy tylko będzie on dostępny.</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show KelVora</source>
        <translation>Pokaż KelVora</translation>
    </message>
    <message>
        <source>Quit KelVora</source>
        <translation>Zakończ KelVora</translation>
    </message>
</context>
<context>
    <name>TargetDate</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>Not read as a date; type one like %1, optionally with a time</source>
        <translation>Nie rozpoznano daty; wpisz ją jak %1, opcjonalnie z godziną</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>do %1</translation>
    </message>
</context>
<context>
    <name>frmKelVora</name>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunda</translation>
    </message>
    <message>
        <source>Days remaining</source>
        <translation>Pozostałe dni</translation>
    </message>
</context>
</TS>
