<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ContextMenu</name>
    <message>
        <source>Earlier runs…</source>
        <translation>過去の実行…</translation>
    </message>
    <message>
        <source>Running time in the status area</source>
        <translation>通知領域に稼働時間を表示</translation>
    </message>
</context>
<context>
    <name>CountedTime</name>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1 d %2 h %3</source>
        <translation>%1日 %2時間 %3</translation>
    </message>
    <message>
        <source>%1 h %2</source>
        <translation>%1時間 %2</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>稼働時間 %1</translation>
    </message>
</context>
<context>
    <name>CountingClaim</name>
    <message>
        <source>permission denied</source>
        <translation>権限がありません</translation>
    </message>
    <message>
        <source>the system refused it (a full disk?)</source>
        <translation>システムに拒否されました (ディスクがいっぱいですか?)</translation>
    </message>
    <message>
        <source>there is no folder of the user&apos;s own for its lock file</source>
        <translation>ロックファイルを置くユーザー専用のフォルダーがありません</translation>
    </message>
    <message>
        <source>cannot create the lock file %1: %2</source>
        <translation>ロックファイル %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>it does not listen: %1</source>
        <translation>接続を受け付けていません: %1</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <translation>応答がありません</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>%1 で接続を待ち受けられません: %2</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>start KelVora from a desktop session, or under xvfb-run</source>
        <translation>KelVora はデスクトップセッションから、または xvfb-run で起動してください</translation>
    </message>
    <message>
        <source>DISPLAY &quot;%1&quot; is not an X11 display name</source>
        <translation>DISPLAY「%1」は X11 のディスプレイ名ではありません</translation>
    </message>
    <message>
        <source>the X server of display %1 has no such screen</source>
        <translation>ディスプレイ %1 の X サーバーにはその画面がありません</translation>
    </message>
    <message>
        <source>no X server answers on display %1 (it may have ended); %2</source>
        <translation>ディスプレイ %1 で X サーバーが応答しません (終了した可能性があります)。%2</translation>
    </message>
    <message>
        <source>the X server of display %1 refused the connection: %2 (is XAUTHORITY the authorization file of this display?)</source>
        <translation>ディスプレイ %1 の X サーバーが接続を拒否しました: %2 (XAUTHORITY はこのディスプレイの認証ファイルですか?)</translation>
    </message>
    <message>
        <source>cannot connect to the X server of display %1 (libxcb error %2)</source>
        <translation>ディスプレイ %1 の X サーバーに接続できません (libxcb エラー %2)</translation>
    </message>
    <message>
        <source>no X11 display (DISPLAY is not set); %1</source>
        <translation>X11 ディスプレイがありません (DISPLAY が設定されていません)。%1</translation>
    </message>
</context>
<context>
    <name>EarlierRunsWindow</name>
    <message>
        <source>Runs, newest first</source>
        <translation>実行 (新しい順)</translation>
    </message>
    <message>
        <source>Reading the history of runs…</source>
        <translation>実行履歴を読み込んでいます…</translation>
    </message>
    <message>
        <source>Earlier runs – KelVora</source>
        <translation>過去の実行 – KelVora</translation>
    </message>
</context>
<context>
    <name>KelVora</name>
    <message>
        <source>cannot read the history of runs %1</source>
        <translation>実行履歴 %1 を読み込めません</translation>
    </message>
    <message>
        <source>%1 Counting goes on.</source>
        <translation>%1 カウントは続行します。</translation>
    </message>
    <message>
        <source>The history of runs needs attention</source>
        <translation>実行履歴に問題があります</translation>
    </message>
    <message>
        <source>KelVora cannot keep this setting for its next start</source>
        <translation>KelVora はこの設定を次回の起動まで保存できません</translation>
    </message>
    <message>
        <source>kelvora: a later start in %1 cannot reach this one (%2)</source>
        <translation>kelvora: %1 での後からの起動がこのプロセスに接続できません (%2)</translation>
    </message>
    <message>
        <source>kelvora: this desktop shows no status area for the running time. %1</source>
        <translation>kelvora: このデスクトップには稼働時間を表示する通知領域がありません。%1</translation>
    </message>
    <message>
        <source>This desktop shows no status area</source>
        <translation>このデスクトップには通知領域がありません</translation>
    </message>
    <message>
        <source>The running time cannot show there. %1</source>
        <translation>稼働時間を通知領域に表示できません。%1</translation>
    </message>
</context>
<context>
    <name>Locks</name>
    <message>
        <source>Permission denied</source>
        <translation>権限がありません</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>システムに拒否されました</translation>
    </message>
    <message>
        <source>cannot make the lock file %1: %2</source>
        <translation>ロックファイル %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>another KelVora (process %1) holds the lock %2</source>
        <translation>別の KelVora (プロセス %1) がロック %2 を保持しています</translation>
    </message>
    <message>
        <source>cannot take the lock %1: %2</source>
        <translation>ロック %1 を取得できません: %2</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>FIFO (名前付きパイプ)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>特殊ファイル</translation>
    </message>
    <message>
        <source>it is %1, not a plain file</source>
        <translation>通常ファイルではなく%1です</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>ディレクトリです</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>cannot keep the setting in %1: %2</source>
        <translation>設定を %1 に保存できません: %2</translation>
    </message>
</context>
<context>
    <name>RunFigures</name>
    <message>
        <source>HH:mm:ss &apos;on&apos; d MMM</source>
        <translation>M/d HH:mm:ss</translation>
    </message>
    <message>
        <source>had counted no minute yet when last seen at its start at %1, in %2</source>
        <translation>%2 で起動時の %1 に最後に確認され、まだ 1 分もカウントしていませんでした</translation>
    </message>
    <message>
        <source>had counted %1 when last seen at %2, in %3</source>
        <translation>%3 で %2 に最後に確認され、%1 をカウントしていました</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Ended or last seen</source>
        <translation>終了または最終確認</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>カウント</translation>
    </message>
    <message>
        <source>Clock span</source>
        <translation>時計上の経過</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>終了のしかた</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>閉じられた</translation>
    </message>
    <message>
        <source>Ended with the session</source>
        <translation>セッションとともに終了</translation>
    </message>
    <message>
        <source>Unexpected</source>
        <translation>予期せぬ終了</translation>
    </message>
    <message>
        <source>No runs in the history yet (%1).</source>
        <translation>実行履歴はまだありません (%1)。</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 回の実行</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n 回の実行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n ended unexpectedly; counted: longest %2, average %3, total %4</source>
        <translation>
            <numerusform>%1、うち %n 回が予期せず終了。カウント: 最長 %2、平均 %3、合計 %4</numerusform>
        </translation>
    </message>
    <message>
        <source>KelVora&apos;s last run ended unexpectedly</source>
        <translation>KelVora の前回の実行が予期せず終了しました</translation>
    </message>
    <message>
        <source>It %1</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>kelvora: the last run ended unexpectedly: it %1</source>
        <translation>kelvora: 前回の実行が予期せず終了しました: %1</translation>
    </message>
    <message numerus="yes">
        <source>KelVora&apos;s last %n runs ended unexpectedly</source>
        <translation>
            <numerusform>KelVora の直近 %n 回の実行が予期せず終了しました</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest %1. Earlier runs… in the window&apos;s menu shows them all.</source>
        <translation>最新の実行は%1。すべての実行はウィンドウのメニューの「過去の実行…」で確認できます。</translation>
    </message>
    <message numerus="yes">
        <source>kelvora: %n runs ended unexpectedly; the newest %1</source>
        <translation>
            <numerusform>kelvora: %n 回の実行が予期せず終了しました。最新の実行は%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunHistory</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>%1: Is a directory</source>
        <translation>%1: ディレクトリです</translation>
    </message>
    <message>
        <source>the end of the history of runs %1 is damaged; it is kept as it is, and new runs are written after it</source>
        <translation>実行履歴 %1 の末尾が壊れています。そのまま残し、新しい実行はその後ろに書き込みます</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run, and cannot be put aside</source>
        <translation>実行ファイル %1 には実行の記録がなく、退避もできません</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run; it is kept aside as %2</source>
        <translation>実行ファイル %1 には実行の記録がありません。%2 として退避しました</translation>
    </message>
    <message>
        <source>cannot keep the history of runs: %1</source>
        <translation>実行履歴を記録できません: %1</translation>
    </message>
    <message>
        <source>cannot write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>no room left in it for the run&apos;s end</source>
        <translation>実行の終了を書き込む空き容量がありません</translation>
    </message>
    <message>
        <source>cannot keep this run in the history of runs: %1</source>
        <translation>この実行を実行履歴に記録できません: %1</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds no run; it is kept as it is.</source>
        <translation>%2 の %1 行目は実行の記録ではありません。そのまま残します。</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1, the first line %2, hold no run; they are kept as they are.</source>
        <translation>
            <numerusform>%1 の %n 行 (最初は %2 行目) は実行の記録ではありません。そのまま残します。</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>%1 を作成できません: %2</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1; nor into %2: %3, where the next start will take it for a run that ended unexpectedly</source>
        <translation>この実行の終了を実行履歴に書き込めません: %1。%2 にも書き込めません: %3。次回の起動時には予期せず終了した実行として扱われます</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1</source>
        <translation>この実行の終了を実行履歴に書き込めません: %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; the runs left in %3 are not written into the history while it is there</source>
        <translation>%1 は通常ファイルではなく%2です。これがある間、%3 に残っている実行は履歴に書き込まれません</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; it is left as it is, and so is its run</source>
        <translation>%1 は通常ファイルではなく%2です。そのまま残し、その実行もそのまま残します</translation>
    </message>
</context>
<context>
    <name>RunLanes</name>
    <message numerus="yes">
        <source>%n weeks to %1: no runs</source>
        <translation>
            <numerusform>%1 までの %n 週間: 実行なし</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 回の実行</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n 回の実行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still running</source>
        <translation>
            <numerusform>%n 回が実行中</numerusform>
        </translation>
    </message>
    <message>
        <source>on %1 at %2</source>
        <translation>%1 の %2</translation>
    </message>
    <message>
        <source>none ended unexpectedly</source>
        <translation>予期せぬ終了はなし</translation>
    </message>
    <message>
        <source>1 ended unexpectedly, %1</source>
        <translation>1 回が予期せず終了 (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n ended unexpectedly, the last %1</source>
        <translation>
            <numerusform>%n 回が予期せず終了 (最後は %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks to %1: %2</source>
        <translation>
            <numerusform>%1 までの %n 週間: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>Ended: %1</source>
        <translation>終了: %1</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>最終確認: %1</translation>
    </message>
    <message>
        <source>Clock span: as counted</source>
        <translation>時計上の経過: カウントと同じ</translation>
    </message>
    <message>
        <source>Clock span: %1</source>
        <translation>時計上の経過: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Runs: %1</source>
        <translation>実行回数: %1</translation>
    </message>
    <message>
        <source>Ended unexpectedly: %1</source>
        <translation>予期せぬ終了: %1</translation>
    </message>
    <message>
        <source>Longest: %1</source>
        <translation>最長: %1</translation>
    </message>
    <message>
        <source>Longest counted time: %1</source>
        <translation>最長のカウント時間: %1</translation>
    </message>
    <message>
        <source>Average: %1</source>
        <translation>平均: %1</translation>
    </message>
    <message>
        <source>Average counted time: %1</source>
        <translation>平均のカウント時間: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>合計: %1</translation>
    </message>
    <message>
        <source>Total counted time: %1</source>
        <translation>合計のカウント時間: %1</translation>
    </message>
    <message>
        <source>Cannot read the history of runs: %1</source>
        <translation>実行履歴を読み込めません: %1</translation>
    </message>
</context>
<context>
    <name>RunningTimeLog</name>
    <message>
        <source>Cannot write the running-time log</source>
        <translation>稼働時間ログを書き込めません</translation>
    </message>
    <message>
        <source>The running-time log is written again</source>
        <translation>稼働時間ログの書き込みが再開しました</translation>
    </message>
    <message>
        <source>kelvora: the running-time log %1 is written again</source>
        <translation>kelvora: 稼働時間ログ %1 の書き込みが再開しました</translation>
    </message>
    <message>
        <source>kelvora: cannot write the running-time log %1: %2; counting goes on and the file keeps its last line</source>
        <translation>kelvora: 稼働時間ログ %1 を書き込めません: %2。カウントは続行し、ファイルには最後の行が残ります</translation>
    </message>
    <message>
        <source>Cannot write the running-time log: %1. Counting goes on; %2 keeps its last line.</source>
        <translation>稼働時間ログを書き込めません: %1。カウントは続行し、%2 には最後の行が残ります。</translation>
    </message>
</context>
<context>
    <name>RunsPicture</name>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n 回の実行</numerusform>
        </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Ended unexpectedly</source>
        <translation>予期せぬ終了</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message numerus="yes">
        <source>Runs of the last %n weeks</source>
        <translation>
            <numerusform>過去 %n 週間の実行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No runs in these %n weeks</source>
        <translation>
            <numerusform>この %n 週間に実行はありません</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusAreaChoice</name>
    <message>
        <source>On GNOME, add the AppIndicator extension (Debian package gnome-shell-extension-appindicator). The item shows as soon as it runs.</source>
        <translation>GNOME では AppIndicator 拡張機能 (Debian パッケージ gnome-shell-extension-appindicator) を追加してください。拡張機能が動作するとすぐにアイコンが表示されます。</translation>
    </message>
    <message>
        <source>Add a system tray to the desktop&apos;s panel. The item shows as soon as there is one.</source>
        <translation>デスクトップのパネルにシステムトレイを追加してください。追加されるとすぐにアイコンが表示されます。</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show KelVora</source>
        <translation>KelVora を表示</translation>
    </message>
    <message>
        <source>Quit KelVora</source>
        <translation>KelVora を終了</translation>
    </message>
</context>
<context>
    <name>TargetDate</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>Not read as a date; type one like %1, optionally with a time</source>
        <translation>日付として読み取れません。%1 のように入力してください (時刻も指定できます)</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>%1 まで</translation>
    </message>
</context>
<context>
    <name>frmKelVora</name>
    <message>
        <source>Days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Days remaining</source>
        <translation>残り日数</translation>
    </message>
</context>
</TS>
