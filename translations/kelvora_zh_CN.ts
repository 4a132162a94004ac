<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ContextMenu</name>
    <message>
        <source>Earlier runs…</source>
        <translation>以前的运行…</translation>
    </message>
    <message>
        <source>Running time in the status area</source>
        <translation>在系统托盘中显示运行时间</translation>
    </message>
</context>
<context>
    <name>CountedTime</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 d %2 h %3</source>
        <translation>%1 天 %2 小时 %3</translation>
    </message>
    <message>
        <source>%1 h %2</source>
        <translation>%1 小时 %2</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>已运行 %1</translation>
    </message>
</context>
<context>
    <name>CountingClaim</name>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>the system refused it (a full disk?)</source>
        <translation>系统拒绝了此操作（磁盘已满？）</translation>
    </message>
    <message>
        <source>there is no folder of the user&apos;s own for its lock file</source>
        <translation>没有属于该用户的文件夹可存放锁文件</translation>
    </message>
    <message>
        <source>cannot create the lock file %1: %2</source>
        <translation>无法创建锁文件 %1：%2</translation>
    </message>
    <message>
        <source>it does not listen: %1</source>
        <translation>它没有在监听：%1</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <translation>它没有响应</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>无法在 %1 上监听：%2</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>start KelVora from a desktop session, or under xvfb-run</source>
        <translation>请在桌面会话中或通过 xvfb-run 启动 KelVora</translation>
    </message>
    <message>
        <source>DISPLAY &quot;%1&quot; is not an X11 display name</source>
        <translation>DISPLAY“%1”不是 X11 显示名称</translation>
    </message>
    <message>
        <source>the X server of display %1 has no such screen</source>
        <translation>显示 %1 的 X 服务器没有这个屏幕</translation>
    </message>
    <message>
        <source>no X server answers on display %1 (it may have ended); %2</source>
        <translation>显示 %1 上没有 X 服务器响应（它可能已经结束）；%2</translation>
    </message>
    <message>
        <source>the X server of display %1 refused the connection: %2 (is XAUTHORITY the authorization file of this display?)</source>
        <translation>显示 %1 的 X 服务器拒绝了连接：%2（XAUTHORITY 是否为此显示的授权文件？）</translation>
    </message>
    <message>
        <source>cannot connect to the X server of display %1 (libxcb error %2)</source>
        <translation>无法连接到显示 %1 的 X 服务器（libxcb 错误 %2）</translation>
    </message>
    <message>
        <source>no X11 display (DISPLAY is not set); %1</source>
        <translation>没有 X11 显示（未设置 DISPLAY）；%1</translation>
    </message>
</context>
<context>
    <name>EarlierRunsWindow</name>
    <message>
        <source>Runs, newest first</source>
        <translation>运行记录，最新的在前</translation>
    </message>
    <message>
        <source>Reading the history of runs…</source>
        <translation>正在读取运行历史…</translation>
    </message>
    <message>
        <source>Earlier runs – KelVora</source>
        <translation>以前的运行 – KelVora</translation>
    </message>
</context>
<context>
    <name>KelVora</name>
    <message>
        <source>cannot read the history of runs %1</source>
        <translation>无法读取运行历史 %1</translation>
    </message>
    <message>
        <source>%1 Counting goes on.</source>
        <translation>%1 计时继续。</translation>
    </message>
    <message>
        <source>The history of runs needs attention</source>
        <translation>运行历史需要注意</translation>
    </message>
    <message>
        <source>KelVora cannot keep this setting for its next start</source>
        <translation>KelVora 无法为下次启动保存此设置</translation>
    </message>
    <message>
        <source>kelvora: a later start in %1 cannot reach this one (%2)</source>
        <translation>kelvora: 在 %1 中稍后的启动无法联系到此进程（%2）</translation>
    </message>
    <message>
        <source>kelvora: this desktop shows no status area for the running time. %1</source>
        <translation>kelvora: 此桌面没有可显示运行时间的系统托盘。%1</translation>
    </message>
    <message>
        <source>This desktop shows no status area</source>
        <translation>此桌面没有系统托盘</translation>
    </message>
    <message>
        <source>The running time cannot show there. %1</source>
        <translation>运行时间无法显示在系统托盘中。%1</translation>
    </message>
</context>
<context>
    <name>Locks</name>
    <message>
        <source>Permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>系统拒绝了此操作</translation>
    </message>
    <message>
        <source>cannot make the lock file %1: %2</source>
        <translation>无法创建锁文件 %1：%2</translation>
    </message>
    <message>
        <source>another KelVora (process %1) holds the lock %2</source>
        <translation>另一个 KelVora（进程 %1）持有锁 %2</translation>
    </message>
    <message>
        <source>cannot take the lock %1: %2</source>
        <translation>无法获取锁 %1：%2</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>FIFO（命名管道）</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>特殊文件</translation>
    </message>
    <message>
        <source>it is %1, not a plain file</source>
        <translation>它是%1，而不是普通文件</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>是一个目录</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>cannot keep the setting in %1: %2</source>
        <translation>无法将设置保存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>RunFigures</name>
    <message>
        <source>HH:mm:ss &apos;on&apos; d MMM</source>
        <translation>M月d日 HH:mm:ss</translation>
    </message>
    <message>
        <source>had counted no minute yet when last seen at its start at %1, in %2</source>
        <translation>最后一次于启动时 %1 在 %2 中被看到，尚未计满一分钟</translation>
    </message>
    <message>
        <source>had counted %1 when last seen at %2, in %3</source>
        <translation>最后一次于 %2 在 %3 中被看到，已计时 %1</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Ended or last seen</source>
        <translation>结束或最后一次看到</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>计时</translation>
    </message>
    <message>
        <source>Clock span</source>
        <translation>时钟跨度</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>结束方式</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Ended with the session</source>
        <translation>随会话结束</translation>
    </message>
    <message>
        <source>Unexpected</source>
        <translation>意外结束</translation>
    </message>
    <message>
        <source>No runs in the history yet (%1).</source>
        <translation>运行历史中还没有记录（%1）。</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 次运行</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n 次运行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n ended unexpectedly; counted: longest %2, average %3, total %4</source>
        <translation>
            <numerusform>%1，其中 %n 次意外结束；计时：最长 %2，平均 %3，总计 %4</numerusform>
        </translation>
    </message>
    <message>
        <source>KelVora&apos;s last run ended unexpectedly</source>
        <translation>KelVora 上次运行意外结束</translation>
    </message>
    <message>
        <source>It %1</source>
        <translation>它%1。</translation>
    </message>
    <message>
        <source>kelvora: the last run ended unexpectedly: it %1</source>
        <translation>kelvora: 上次运行意外结束：它%1</translation>
    </message>
    <message numerus="yes">
        <source>KelVora&apos;s last %n runs ended unexpectedly</source>
        <translation>
            <numerusform>KelVora 最近 %n 次运行意外结束</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest %1. Earlier runs… in the window&apos;s menu shows them all.</source>
        <translation>最近的一次%1。窗口菜单中的“以前的运行…”会显示全部。</translation>
    </message>
    <message numerus="yes">
        <source>kelvora: %n runs ended unexpectedly; the newest %1</source>
        <translation>
            <numerusform>kelvora: %n 次运行意外结束；最近的一次%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunHistory</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>%1: Is a directory</source>
        <translation>%1：是一个目录</translation>
    </message>
    <message>
        <source>the end of the history of runs %1 is damaged; it is kept as it is, and new runs are written after it</source>
        <translation>运行历史 %1 的末尾已损坏；它将保持原样，新的运行记录写在其后</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run, and cannot be put aside</source>
        <translation>运行文件 %1 不包含运行记录，且无法移到一旁</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run; it is kept aside as %2</source>
        <translation>运行文件 %1 不包含运行记录；已将其另存为 %2</translation>
    </message>
    <message>
        <source>cannot keep the history of runs: %1</source>
        <translation>无法记录运行历史：%1</translation>
    </message>
    <message>
        <source>cannot write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>no room left in it for the run&apos;s end</source>
        <translation>没有剩余空间写入运行的结束</translation>
    </message>
    <message>
        <source>cannot keep this run in the history of runs: %1</source>
        <translation>无法将本次运行记入运行历史：%1</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds no run; it is kept as it is.</source>
        <translation>%2 的第 %1 行不是运行记录；它将保持原样。</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1, the first line %2, hold no run; they are kept as they are.</source>
        <translation>
            <numerusform>%1 中有 %n 行（第一行为第 %2 行）不是运行记录；它们将保持原样。</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1; nor into %2: %3, where the next start will take it for a run that ended unexpectedly</source>
        <translation>无法将本次运行的结束写入运行历史：%1；也无法写入 %2：%3，下次启动时会将其视为意外结束的运行</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1</source>
        <translation>无法将本次运行的结束写入运行历史：%1</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; the runs left in %3 are not written into the history while it is there</source>
        <translation>%1 是%2，而不是普通文件；在它存在期间，%3 中留下的运行记录不会写入运行历史</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; it is left as it is, and so is its run</source>
        <translation>%1 是%2，而不是普通文件；它将保持原样，其运行记录也一样</translation>
    </message>
</context>
<context>
    <name>RunLanes</name>
    <message numerus="yes">
        <source>%n weeks to %1: no runs</source>
        <translation>
            <numerusform>截至 %1 的 %n 周：没有运行</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 次运行</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n 次运行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still running</source>
        <translation>
            <numerusform>%n 次仍在运行</numerusform>
        </translation>
    </message>
    <message>
        <source>on %1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>none ended unexpectedly</source>
        <translation>没有意外结束</translation>
    </message>
    <message>
        <source>1 ended unexpectedly, %1</source>
        <translation>1 次意外结束，%1</translation>
    </message>
    <message numerus="yes">
        <source>%n ended unexpectedly, the last %1</source>
        <translation>
            <numerusform>%n 次意外结束，最后一次在 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks to %1: %2</source>
        <translation>
            <numerusform>截至 %1 的 %n 周：%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>Ended: %1</source>
        <translation>结束：%1</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>最后一次看到：%1</translation>
    </message>
    <message>
        <source>Clock span: as counted</source>
        <translation>时钟跨度：与计时相同</translation>
    </message>
    <message>
        <source>Clock span: %1</source>
        <translation>时钟跨度：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Runs: %1</source>
        <translation>运行次数：%1</translation>
    </message>
    <message>
        <source>Ended unexpectedly: %1</source>
        <translation>意外结束：%1</translation>
    </message>
    <message>
        <source>Longest: %1</source>
        <translation>最长：%1</translation>
    </message>
    <message>
        <source>Longest counted time: %1</source>
        <translation>最长计时：%1</translation>
    </message>
    <message>
        <source>Average: %1</source>
        <translation>平均：%1</translation>
    </message>
    <message>
        <source>Average counted time: %1</source>
        <translation>平均计时：%1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>总计：%1</translation>
    </message>
    <message>
        <source>Total counted time: %1</source>
        <translation>总计时：%1</translation>
    </message>
    <message>
        <source>Cannot read the history of runs: %1</source>
        <translation>无法读取运行历史：%1</translation>
    </message>
</context>
<context>
    <name>RunningTimeLog</name>
    <message>
        <source>Cannot write the running-time log</source>
        <translation>无法写入运行时间日志</translation>
    </message>
    <message>
        <source>The running-time log is written again</source>
        <translation>运行时间日志已恢复写入</translation>
    </message>
    <message>
        <source>kelvora: the running-time log %1 is written again</source>
        <translation>kelvora: 运行时间日志 %1 已恢复写入</translation>
    </message>
    <message>
        <source>kelvora: cannot write the running-time log %1: %2; counting goes on and the file keeps its last line</source>
        <translation>kelvora: 无法写入运行时间日志 %1：%2；计时继续，文件保留其最后一行</translation>
    </message>
    <message>
        <source>Cannot write the running-time log: %1. Counting goes on; %2 keeps its last line.</source>
        <translation>无法写入运行时间日志：%1。计时继续；%2 保留其最后一行。</translation>
    </message>
</context>
<context>
    <name>RunsPicture</name>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n 次运行</numerusform>
        </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Ended unexpectedly</source>
        <translation>意外结束</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message numerus="yes">
        <source>Runs of the last %n weeks</source>
        <translation>
            <numerusform>最近 %n 周的运行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No runs in these %n weeks</source>
        <translation>
            <numerusform>这 %n 周内没有运行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusAreaChoice</name>
    <message>
        <source>On GNOME, add the AppIndicator extension (Debian package gnome-shell-extension-appindicator). The item shows as soon as it runs.</source>
        <translation>在 GNOME 上，请添加 AppIndicator 扩展（Debian 软件包 gnome-shell-extension-appindicator）。扩展运行后，图标会立即显示。</translation>
    </message>
    <message>
        <source>Add a system tray to the desktop&apos;s panel. The item shows as soon as there is one.</source>
        <translation>请在桌面面板中添加系统托盘。添加后，图标会立即显示。</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show KelVora</source>
        <translation>显示 KelVora</translation>
    </message>
    <message>
        <source>Quit KelVora</source>
        <translation>退出 KelVora</translation>
    </message>
</context>
<context>
    <name>TargetDate</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>Not read as a date; type one like %1, optionally with a time</source>
        <translation>无法识别为日期；请输入类似 %1 的日期，可附带时间</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>直到 %1</translation>
    </message>
</context>
<context>
    <name>frmKelVora</name>
    <message>
        <source>Days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Days remaining</source>
        <translation>剩余天数</translation>
    </message>
</context>
</TS>
