<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ContextMenu</name>
    <message>
        <source>Earlier runs…</source>
        <translation>Прошлые запуски…</translation>
    </message>
    <message>
        <source>Running time in the status area</source>
        <translation>Время работы в области уведомлений</translation>
    </message>
</context>
<context>
    <name>CountedTime</name>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 d %2 h %3</source>
        <translation>%1 д %2 ч %3</translation>
    </message>
    <message>
        <source>%1 h %2</source>
        <translation>%1 ч %2</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>Работает уже %1</translation>
    </message>
</context>
<context>
    <name>CountingClaim</name>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>the system refused it (a full disk?)</source>
        <translation>система отказала (диск заполнен?)</translation>
    </message>
    <message>
        <source>there is no folder of the user&apos;s own for its lock file</source>
        <translation>нет собственной папки пользователя для файла блокировки</translation>
    </message>
    <message>
        <source>cannot create the lock file %1: %2</source>
        <translation>не удаётся создать файл блокировки %1: %2</translation>
    </message>
    <message>
        <source>it does not listen: %1</source>
        <translation>он не принимает соединения: %1</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <translation>он не отвечает</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>не удаётся ожидать соединений на %1: %2</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>start KelVora from a desktop session, or under xvfb-run</source>
        <translation>запустите KelVora из сеанса рабочего стола или через xvfb-run</translation>
    </message>
    <message>
        <source>DISPLAY &quot;%1&quot; is not an X11 display name</source>
        <translation>DISPLAY «%1» не является именем дисплея X11</translation>
    </message>
    <message>
        <source>the X server of display %1 has no such screen</source>
        <translation>у X-сервера дисплея %1 нет такого экрана</translation>
    </message>
    <message>
        <source>no X server answers on display %1 (it may have ended); %2</source>
        <translation>на дисплее %1 не отвечает X-сервер (возможно, он завершил работу); %2</translation>
    </message>
    <message>
        <source>the X server of display %1 refused the connection: %2 (is XAUTHORITY the authorization file of this display?)</source>
        <translation>X-сервер дисплея %1 отклонил соединение: %2 (указывает ли XAUTHORITY на файл авторизации этого дисплея?)</translation>
    </message>
    <message>
        <source>cannot connect to the X server of display %1 (libxcb error %2)</source>
        <translation>не удаётся подключиться к X-серверу дисплея %1 (ошибка libxcb %2)</translation>
    </message>
    <message>
        <source>no X11 display (DISPLAY is not set); %1</source>
        <translation>нет дисплея X11 (переменная DISPLAY не задана); %1</translation>
    </message>
</context>
<context>
    <name>EarlierRunsWindow</name>
    <message>
        <source>Runs, newest first</source>
        <translation>Запуски, сначала новые</translation>
    </message>
    <message>
        <source>Reading the history of runs…</source>
        <translation>Чтение истории запусков…</translation>
    </message>
    <message>
        <source>Earlier runs – KelVora</source>
        <translation>Прошлые запуски – KelVora</translation>
    </message>
</context>
<context>
    <name>KelVora</name>
    <message>
        <source>cannot read the history of runs %1</source>
        <translation>не удаётся прочитать историю запусков %1</translation>
    </message>
    <message>
        <source>%1 Counting goes on.</source>
        <translation>%1 Отсчёт продолжается.</translation>
    </message>
    <message>
        <source>The history of runs needs attention</source>
        <translation>История запусков требует внимания</translation>
    </message>
    <message>
        <source>KelVora cannot keep this setting for its next start</source>
        <translation>KelVora не может сохранить этот параметр до следующего запуска</translation>
    </message>
    <message>
        <source>kelvora: a later start in %1 cannot reach this one (%2)</source>
        <translation>kelvora: следующий запуск в %1 не может связаться с этим (%2)</translation>
    </message>
    <message>
        <source>kelvora: this desktop shows no status area for the running time. %1</source>
        <translation>kelvora: в этом окружении рабочего стола нет области уведомлений для времени работы. %1</translation>
    </message>
    <message>
        <source>This desktop shows no status area</source>
        <translation>В этом окружении рабочего стола нет области уведомлений</translation>
    </message>
    <message>
        <source>The running time cannot show there. %1</source>
        <translation>Время работы не может отображаться там. %1</translation>
    </message>
</context>
<context>
    <name>Locks</name>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>система отказала</translation>
    </message>
    <message>
        <source>cannot make the lock file %1: %2</source>
        <translation>не удаётся создать файл блокировки %1: %2</translation>
    </message>
    <message>
        <source>another KelVora (process %1) holds the lock %2</source>
        <translation>другой KelVora (процесс %1) удерживает блокировку %2</translation>
    </message>
    <message>
        <source>cannot take the lock %1: %2</source>
        <translation>не удаётся захватить блокировку %1: %2</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>FIFO (именованный канал)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>каталог</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>специальный файл</translation>
    </message>
    <message>
        <source>it is %1, not a plain file</source>
        <translation>это %1, а не обычный файл</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>это каталог</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>cannot keep the setting in %1: %2</source>
        <translation>не удаётся сохранить параметр в %1: %2</translation>
    </message>
</context>
<context>
    <name>RunFigures</name>
    <message>
        <source>HH:mm:ss &apos;on&apos; d MMM</source>
        <translation>dd.MM &apos;в&apos; HH:mm:ss</translation>
    </message>
    <message>
        <source>had counted no minute yet when last seen at its start at %1, in %2</source>
        <translation>не успел отсчитать ни одной минуты; в последний раз его видели при старте %1, в папке %2</translation>
    </message>
    <message>
        <source>had counted %1 when last seen at %2, in %3</source>
        <translation>успел отсчитать %1; в последний раз его видели %2, в папке %3</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Ended or last seen</source>
        <translation>Конец или последний признак</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Отсчитано</translation>
    </message>
    <message>
        <source>Clock span</source>
        <translation>По часам</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Как завершился</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Работает</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Закрыт</translation>
    </message>
    <message>
        <source>Ended with the session</source>
        <translation>Завершён с сеансом</translation>
    </message>
    <message>
        <source>Unexpected</source>
        <translation>Неожиданно</translation>
    </message>
    <message>
        <source>No runs in the history yet (%1).</source>
        <translation>В истории пока нет запусков (%1).</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 запуск</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n запуск</numerusform>
            <numerusform>%n запуска</numerusform>
            <numerusform>%n запусков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n ended unexpectedly; counted: longest %2, average %3, total %4</source>
        <translation>
            <numerusform>%1, %n прервался неожиданно; отсчитано: дольше всего %2, в среднем %3, всего %4</numerusform>
            <numerusform>%1, %n прервались неожиданно; отсчитано: дольше всего %2, в среднем %3, всего %4</numerusform>
            <numerusform>%1, %n прервались неожиданно; отсчитано: дольше всего %2, в среднем %3, всего %4</numerusform>
        </translation>
    </message>
    <message>
        <source>KelVora&apos;s last run ended unexpectedly</source>
        <translation>Последний запуск KelVora неожиданно прервался</translation>
    </message>
    <message>
        <source>It %1</source>
        <translation>Запуск %1</translation>
    </message>
    <message>
        <source>kelvora: the last run ended unexpectedly: it %1</source>
        <translation>kelvora: последний запуск неожиданно прервался: он %1</translation>
    </message>
    <message numerus="yes">
        <source>KelVora&apos;s last %n runs ended unexpectedly</source>
        <translation>
            <numerusform>Последний %n запуск KelVora неожиданно прервался</numerusform>
            <numerusform>Последние %n запуска KelVora неожиданно прервались</numerusform>
            <numerusform>Последние %n запусков KelVora неожиданно прервались</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest %1. Earlier runs… in the window&apos;s menu shows them all.</source>
        <translation>Самый новый из них %1. Все они показаны в «Прошлые запуски…» в меню окна.</translation>
    </message>
    <message numerus="yes">
        <source>kelvora: %n runs ended unexpectedly; the newest %1</source>
        <translation>
            <numerusform>kelvora: %n запуск неожиданно прервался; самый новый %1</numerusform>
            <numerusform>kelvora: %n запуска неожиданно прервались; самый новый %1</numerusform>
            <numerusform>kelvora: %n запусков неожиданно прервались; самый новый %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunHistory</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>%1: Is a directory</source>
        <translation>%1: это каталог</translation>
    </message>
    <message>
        <source>the end of the history of runs %1 is damaged; it is kept as it is, and new runs are written after it</source>
        <translation>конец истории запусков %1 повреждён; он оставлен как есть, новые запуски записываются после него</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run, and cannot be put aside</source>
        <translation>файл запуска %1 не содержит запуска, и его не удаётся отложить</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run; it is kept aside as %2</source>
        <translation>файл запуска %1 не содержит запуска; он отложен как %2</translation>
    </message>
    <message>
        <source>cannot keep the history of runs: %1</source>
        <translation>не удаётся вести историю запусков: %1</translation>
    </message>
    <message>
        <source>cannot write to %1</source>
        <translation>не удаётся записать в %1</translation>
    </message>
    <message>
        <source>no room left in it for the run&apos;s end</source>
        <translation>в нём не осталось места для конца запуска</translation>
    </message>
    <message>
        <source>cannot keep this run in the history of runs: %1</source>
        <translation>не удаётся сохранить этот запуск в истории запусков: %1</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds no run; it is kept as it is.</source>
        <translation>Строка %1 файла %2 не содержит запуска; она оставлена как есть.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1, the first line %2, hold no run; they are kept as they are.</source>
        <translation>
            <numerusform>%n строка файла %1, первая — строка %2, не содержит запуска; строки оставлены как есть.</numerusform>
            <numerusform>%n строки файла %1, первая — строка %2, не содержат запусков; они оставлены как есть.</numerusform>
            <numerusform>%n строк файла %1, первая — строка %2, не содержат запусков; они оставлены как есть.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>не удаётся создать %1: %2</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1; nor into %2: %3, where the next start will take it for a run that ended unexpectedly</source>
        <translation>не удаётся записать конец этого запуска в историю запусков: %1; и в %2 тоже: %3, поэтому следующий запуск сочтёт его неожиданно прерванным</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1</source>
        <translation>не удаётся записать конец этого запуска в историю запусков: %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; the runs left in %3 are not written into the history while it is there</source>
        <translation>%1 — это %2, а не обычный файл; запуски, оставшиеся в %3, не записываются в историю, пока он там находится</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; it is left as it is, and so is its run</source>
        <translation>%1 — это %2, а не обычный файл; он оставлен как есть, как и его запуск</translation>
    </message>
</context>
<context>
    <name>RunLanes</name>
    <message numerus="yes">
        <source>%n weeks to %1: no runs</source>
        <translation>
            <numerusform>%n неделя до %1: запусков нет</numerusform>
            <numerusform>%n недели до %1: запусков нет</numerusform>
            <numerusform>%n недель до %1: запусков нет</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 запуск</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n запуск</numerusform>
            <numerusform>%n запуска</numerusform>
            <numerusform>%n запусков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still running</source>
        <translation>
            <numerusform>%n ещё работает</numerusform>
            <numerusform>%n ещё работают</numerusform>
            <numerusform>%n ещё работают</numerusform>
        </translation>
    </message>
    <message>
        <source>on %1 at %2</source>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>none ended unexpectedly</source>
        <translation>ни один не прервался неожиданно</translation>
    </message>
    <message>
        <source>1 ended unexpectedly, %1</source>
        <translation>1 прервался неожиданно, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n ended unexpectedly, the last %1</source>
        <translation>
            <numerusform>%n прервался неожиданно, последний %1</numerusform>
            <numerusform>%n прервались неожиданно, последний %1</numerusform>
            <numerusform>%n прервались неожиданно, последний %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks to %1: %2</source>
        <translation>
            <numerusform>%n неделя до %1: %2</numerusform>
            <numerusform>%n недели до %1: %2</numerusform>
            <numerusform>%n недель до %1: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>Ended: %1</source>
        <translation>Завершён: %1</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>Последний признак: %1</translation>
    </message>
    <message>
        <source>Clock span: as counted</source>
        <translation>По часам: как отсчитано</translation>
    </message>
    <message>
        <source>Clock span: %1</source>
        <translation>По часам: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Runs: %1</source>
        <translation>Запуски: %1</translation>
    </message>
    <message>
        <source>Ended unexpectedly: %1</source>
        <translation>Прервались неожиданно: %1</translation>
    </message>
    <message>
        <source>Longest: %1</source>
        <translation>Дольше всего: %1</translation>
    </message>
    <message>
        <source>Longest counted time: %1</source>
        <translation>Наибольшее отсчитанное время: %1</translation>
    </message>
    <message>
        <source>Average: %1</source>
        <translation>В среднем: %1</translation>
    </message>
    <message>
        <source>Average counted time: %1</source>
        <translation>Среднее отсчитанное время: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Всего: %1</translation>
    </message>
    <message>
        <source>Total counted time: %1</source>
        <translation>Всего отсчитано: %1</translation>
    </message>
    <message>
        <source>Cannot read the history of runs: %1</source>
        <translation>Не удаётся прочитать историю запусков: %1</translation>
    </message>
</context>
<context>
    <name>RunningTimeLog</name>
    <message>
        <source>Cannot write the running-time log</source>
        <translation>Не удаётся записать журнал времени работы</translation>
    </message>
    <message>
        <source>The running-time log is written again</source>
        <translation>Журнал времени работы снова записывается</translation>
    </message>
    <message>
        <source>kelvora: the running-time log %1 is written again</source>
        <translation>kelvora: журнал времени работы %1 снова записывается</translation>
    </message>
    <message>
        <source>kelvora: cannot write the running-time log %1: %2; counting goes on and the file keeps its last line</source>
        <translation>kelvora: не удаётся записать журнал времени работы %1: %2; отсчёт продолжается, в файле остаётся его последняя строка</translation>
    </message>
    <message>
        <source>Cannot write the running-time log: %1. Counting goes on; %2 keeps its last line.</source>
        <translation>Не удаётся записать журнал времени работы: %1. Отсчёт продолжается; в %2 остаётся его последняя строка.</translation>
    </message>
</context>
<context>
    <name>RunsPicture</name>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n запуск</numerusform>
            <numerusform>%n запуска</numerusform>
            <numerusform>%n запусков</numerusform>
        </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Работает</translation>
    </message>
    <message>
        <source>Ended unexpectedly</source>
        <translation>Прервался неожиданно</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message numerus="yes">
        <source>Runs of the last %n weeks</source>
        <translation>
            <numerusform>Запуски за последнюю %n неделю</numerusform>
            <numerusform>Запуски за последние %n недели</numerusform>
            <numerusform>Запуски за последние %n недель</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No runs in these %n weeks</source>
        <translation>
            <numerusform>За эту %n неделю запусков нет</numerusform>
            <numerusform>За эти %n недели запусков нет</numerusform>
            <numerusform>За эти %n недель запусков нет</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusAreaChoice</name>
    <message>
        <source>On GNOME, add the AppIndicator extension (Debian package gnome-shell-extension-appindicator). The item shows as soon as it runs.</source>
        <translation>В GNOME добавьте расширение AppIndicator (пакет Debian gnome-shell-extension-appindicator). Значок появится, как только оно заработает.</translation>
    </message>
    <message>
        <source>Add a system tray to the desktop&apos;s panel. The item shows as soon as there is one.</source>
        <translation>Добавьте на панель рабочего стола область уведомлений (системный лоток). Значок появится, как только она будет добавлена.</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show KelVora</source>
        <translation>Показать KelVora</translation>
    </message>
    <message>
        <source>Quit KelVora</source>
        <translation>Выйти из KelVora</translation>
    </message>
</context>
<context>
    <name>TargetDate</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>Not read as a date; type one like %1, optionally with a time</source>
        <translation>Не распознано как дата; введите дату вида %1, можно со временем</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>до %1</translation>
    </message>
</context>
<context>
    <name>frmKelVora</name>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Секунда</translation>
    </message>
    <message>
        <source>Days remaining</source>
        <translation>Осталось дней</translation>
    </message>
</context>
</TS>
