<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ContextMenu</name>
    <message>
        <source>Earlier runs…</source>
        <translation>Execuções anteriores…</translation>
    </message>
    <message>
        <source>Running time in the status area</source>
        <translation>Tempo de execução na área de notificação</translation>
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
        <translation>Em execução há %1</translation>
    </message>
</context>
<context>
    <name>CountingClaim</name>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the system refused it (a full disk?)</source>
        <translation>o sistema recusou (disco cheio?)</translation>
    </message>
    <message>
        <source>there is no folder of the user&apos;s own for its lock file</source>
        <translation>não há uma pasta própria do usuário para o seu arquivo de trava</translation>
    </message>
    <message>
        <source>cannot create the lock file %1: %2</source>
        <translation>não foi possível criar o arquivo de trava %1: %2</translation>
    </message>
    <message>
        <source>it does not listen: %1</source>
        <translation>ele não aceita conexões: %1</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <translation>ele não responde</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>não foi possível escutar em %1: %2</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>start KelVora from a desktop session, or under xvfb-run</source>
        <translation>inicie o KelVora a partir de uma sessão da área de trabalho ou com o xvfb-run</translation>
    </message>
    <message>
        <source>DISPLAY &quot;%1&quot; is not an X11 display name</source>
        <translation>DISPLAY “%1” não é um nome de tela X11</translation>
    </message>
    <message>
        <source>the X server of display %1 has no such screen</source>
        <translation>o servidor X da tela %1 não tem essa tela</translation>
    </message>
    <message>
        <source>no X server answers on display %1 (it may have ended); %2</source>
        <translation>nenhum servidor X responde na tela %1 (ele pode ter terminado); %2</translation>
    </message>
    <message>
        <source>the X server of display %1 refused the connection: %2 (is XAUTHORITY the authorization file of this display?)</source>
        <translation>o servidor X da tela %1 recusou a conexão: %2 (XAUTHORITY é o arquivo de autorização desta tela?)</translation>
    </message>
    <message>
        <source>cannot connect to the X server of display %1 (libxcb error %2)</source>
        <translation>não foi possível conectar ao servidor X da tela %1 (erro %2 da libxcb)</translation>
    </message>
    <message>
        <source>no X11 display (DISPLAY is not set); %1</source>
        <translation>nenhuma tela X11 (DISPLAY não está definida); %1</translation>
    </message>
</context>
<context>
    <name>EarlierRunsWindow</name>
    <message>
        <source>Runs, newest first</source>
        <translation>Execuções, as mais recentes primeiro</translation>
    </message>
    <message>
        <source>Reading the history of runs…</source>
        <translation>Lendo o histórico de execuções…</translation>
    </message>
    <message>
        <source>Earlier runs – KelVora</source>
        <translation>Execuções anteriores – KelVora</translation>
    </message>
</context>
<context>
    <name>KelVora</name>
    <message>
        <source>cannot read the history of runs %1</source>
        <translation>não foi possível ler o histórico de execuções %1</translation>
    </message>
    <message>
        <source>%1 Counting goes on.</source>
        <translation>%1 A contagem continua.</translation>
    </message>
    <message>
        <source>The history of runs needs attention</source>
        <translation>O histórico de execuções precisa de atenção</translation>
    </message>
    <message>
        <source>KelVora cannot keep this setting for its next start</source>
        <translation>O KelVora não pode guardar esta configuração para a próxima inicialização</translation>
    </message>
    <message>
        <source>kelvora: a later start in %1 cannot reach this one (%2)</source>
        <translation>kelvora: uma inicialização posterior em %1 não consegue alcançar esta (%2)</translation>
    </message>
    <message>
        <source>kelvora: this desktop shows no status area for the running time. %1</source>
        <translation>kelvora: esta área de trabalho não mostra nenhuma área de notificação para o tempo de execução. %1</translation>
    </message>
    <message>
        <source>This desktop shows no status area</source>
        <translation>Esta área de trabalho não mostra nenhuma área de notificação</translation>
    </message>
    <message>
        <source>The running time cannot show there. %1</source>
        <translation>O tempo de execução não pode ser mostrado ali. %1</translation>
    </message>
</context>
<context>
    <name>Locks</name>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>o sistema recusou</translation>
    </message>
    <message>
        <source>cannot make the lock file %1: %2</source>
        <translation>não foi possível criar o arquivo de trava %1: %2</translation>
    </message>
    <message>
        <source>another KelVora (process %1) holds the lock %2</source>
        <translation>outro KelVora (processo %1) detém a trava %2</translation>
    </message>
    <message>
        <source>cannot take the lock %1: %2</source>
        <translation>não foi possível obter a trava %1: %2</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>um FIFO (pipe nomeado)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um soquete</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>um diretório</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>um arquivo especial</translation>
    </message>
    <message>
        <source>it is %1, not a plain file</source>
        <translation>é %1, não um arquivo comum</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>é um diretório</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>cannot keep the setting in %1: %2</source>
        <translation>não foi possível salvar a configuração em %1: %2</translation>
    </message>
</context>
<context>
    <name>RunFigures</name>
    <message>
        <source>HH:mm:ss &apos;on&apos; d MMM</source>
        <translation>&apos;em&apos; dd/MM &apos;às&apos; HH:mm:ss</translation>
    </message>
    <message>
        <source>had counted no minute yet when last seen at its start at %1, in %2</source>
        <translation>ainda não tinha contado nenhum minuto quando foi vista pela última vez, ao iniciar, %1, em %2</translation>
    </message>
    <message>
        <source>had counted %1 when last seen at %2, in %3</source>
        <translation>tinha contado %1 quando foi vista pela última vez %2, em %3</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Ended or last seen</source>
        <translation>Fim ou última vez vista</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Contado</translation>
    </message>
    <message>
        <source>Clock span</source>
        <translation>Tempo de relógio</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Como terminou</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fechada</translation>
    </message>
    <message>
        <source>Ended with the session</source>
        <translation>Encerrada com a sessão</translation>
    </message>
    <message>
        <source>Unexpected</source>
        <translation>Inesperado</translation>
    </message>
    <message>
        <source>No runs in the history yet (%1).</source>
        <translation>Ainda não há execuções no histórico (%1).</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 execução</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n execução</numerusform>
            <numerusform>%n execuções</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n ended unexpectedly; counted: longest %2, average %3, total %4</source>
        <translation>
            <numerusform>%1, %n terminou inesperadamente; contado: mais longa %2, média %3, total %4</numerusform>
            <numerusform>%1, %n terminaram inesperadamente; contado: mais longa %2, média %3, total %4</numerusform>
        </translation>
    </message>
    <message>
        <source>KelVora&apos;s last run ended unexpectedly</source>
        <translation>A última execução do KelVora terminou inesperadamente</translation>
    </message>
    <message>
        <source>It %1</source>
        <translation>A execução %1</translation>
    </message>
    <message>
        <source>kelvora: the last run ended unexpectedly: it %1</source>
        <translation>kelvora: a última execução terminou inesperadamente: %1</translation>
    </message>
    <message numerus="yes">
        <source>KelVora&apos;s last %n runs ended unexpectedly</source>
        <translation>
            <numerusform>A última execução do KelVora (%n) terminou inesperadamente</numerusform>
            <numerusform>As últimas %n execuções do KelVora terminaram inesperadamente</numerusform>
        </translation>
    </message>
    <message>
        <source>The newest %1. Earlier runs… in the window&apos;s menu shows them all.</source>
        <translation>A mais recente %1. “Execuções anteriores…”, no menu da janela, mostra todas.</translation>
    </message>
    <message numerus="yes">
        <source>kelvora: %n runs ended unexpectedly; the newest %1</source>
        <translation>
            <numerusform>kelvora: %n execução terminou inesperadamente; %1</numerusform>
            <numerusform>kelvora: %n execuções terminaram inesperadamente; a mais recente %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunHistory</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>%1: Is a directory</source>
        <translation>%1: é um diretório</translation>
    </message>
    <message>
        <source>the end of the history of runs %1 is damaged; it is kept as it is, and new runs are written after it</source>
        <translation>o final do histórico de execuções %1 está danificado; ele é mantido como está, e as novas execuções são gravadas depois dele</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run, and cannot be put aside</source>
        <translation>o arquivo de execução %1 não contém nenhuma execução e não pode ser posto de lado</translation>
    </message>
    <message>
        <source>the run&apos;s file %1 holds no run; it is kept aside as %2</source>
        <translation>o arquivo de execução %1 não contém nenhuma execução; ele foi posto de lado como %2</translation>
    </message>
    <message>
        <source>cannot keep the history of runs: %1</source>
        <translation>não foi possível manter o histórico de execuções: %1</translation>
    </message>
    <message>
        <source>cannot write to %1</source>
        <translation>não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>no room left in it for the run&apos;s end</source>
        <translation>não há mais espaço para o fim da execução</translation>
    </message>
    <message>
        <source>cannot keep this run in the history of runs: %1</source>
        <translation>não foi possível guardar esta execução no histórico de execuções: %1</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds no run; it is kept as it is.</source>
        <translation>A linha %1 de %2 não contém nenhuma execução; ela é mantida como está.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1, the first line %2, hold no run; they are kept as they are.</source>
        <translation>
            <numerusform>%n linha de %1, a linha %2, não contém nenhuma execução; ela é mantida como está.</numerusform>
            <numerusform>%n linhas de %1, a primeira delas a linha %2, não contêm nenhuma execução; elas são mantidas como estão.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>não foi possível criar %1: %2</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1; nor into %2: %3, where the next start will take it for a run that ended unexpectedly</source>
        <translation>não foi possível gravar o fim desta execução no histórico de execuções: %1; nem em %2: %3, e a próxima inicialização a tomará por uma execução que terminou inesperadamente</translation>
    </message>
    <message>
        <source>cannot write the end of this run into the history of runs: %1</source>
        <translation>não foi possível gravar o fim desta execução no histórico de execuções: %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; the runs left in %3 are not written into the history while it is there</source>
        <translation>%1 é %2, não um arquivo comum; as execuções deixadas em %3 não são gravadas no histórico enquanto ele estiver lá</translation>
    </message>
    <message>
        <source>%1 is %2, not a plain file; it is left as it is, and so is its run</source>
        <translation>%1 é %2, não um arquivo comum; ele é deixado como está, assim como a sua execução</translation>
    </message>
</context>
<context>
    <name>RunLanes</name>
    <message numerus="yes">
        <source>%n weeks to %1: no runs</source>
        <translation>
            <numerusform>%n semana até %1: nenhuma execução</numerusform>
            <numerusform>%n semanas até %1: nenhuma execução</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 execução</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n execução</numerusform>
            <numerusform>%n execuções</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still running</source>
        <translation>
            <numerusform>%n ainda em execução</numerusform>
            <numerusform>%n ainda em execução</numerusform>
        </translation>
    </message>
    <message>
        <source>on %1 at %2</source>
        <translation>em %1 às %2</translation>
    </message>
    <message>
        <source>none ended unexpectedly</source>
        <translation>nenhuma terminou inesperadamente</translation>
    </message>
    <message>
        <source>1 ended unexpectedly, %1</source>
        <translation>1 terminou inesperadamente, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n ended unexpectedly, the last %1</source>
        <translation>
            <numerusform>%n terminou inesperadamente, %1</numerusform>
            <numerusform>%n terminaram inesperadamente, a última %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks to %1: %2</source>
        <translation>
            <numerusform>%n semana até %1: %2</numerusform>
            <numerusform>%n semanas até %1: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>Ended: %1</source>
        <translation>Terminou: %1</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>Vista pela última vez: %1</translation>
    </message>
    <message>
        <source>Clock span: as counted</source>
        <translation>Tempo de relógio: igual ao contado</translation>
    </message>
    <message>
        <source>Clock span: %1</source>
        <translation>Tempo de relógio: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Runs: %1</source>
        <translation>Execuções: %1</translation>
    </message>
    <message>
        <source>Ended unexpectedly: %1</source>
        <translation>Terminaram inesperadamente: %1</translation>
    </message>
    <message>
        <source>Longest: %1</source>
        <translation>Mais longa: %1</translation>
    </message>
    <message>
        <source>Longest counted time: %1</source>
        <translation>Maior tempo contado: %1</translation>
    </message>
    <message>
        <source>Average: %1</source>
        <translation>Média: %1</translation>
    </message>
    <message>
        <source>Average counted time: %1</source>
        <translation>Tempo contado médio: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>Total counted time: %1</source>
        <translation>Tempo contado total: %1</translation>
    </message>
    <message>
        <source>Cannot read the history of runs: %1</source>
        <translation>Não foi possível ler o histórico de execuções: %1</translation>
    </message>
</context>
<context>
    <name>RunningTimeLog</name>
    <message>
        <source>Cannot write the running-time log</source>
        <translation>Não foi possível gravar o registro de tempo de execução</translation>
    </message>
    <message>
        <source>The running-time log is written again</source>
        <translation>O registro de tempo de execução voltou a ser gravado</translation>
    </message>
    <message>
        <source>kelvora: the running-time log %1 is written again</source>
        <translation>kelvora: o registro de tempo de execução %1 voltou a ser gravado</translation>
    </message>
    <message>
        <source>kelvora: cannot write the running-time log %1: %2; counting goes on and the file keeps its last line</source>
        <translation>kelvora: não foi possível gravar o registro de tempo de execução %1: %2; a contagem continua e o arquivo mantém a sua última linha</translation>
    </message>
    <message>
        <source>Cannot write the running-time log: %1. Counting goes on; %2 keeps its last line.</source>
        <translation>Não foi possível gravar o registro de tempo de execução: %1. A contagem continua; %2 mantém a sua última linha.</translation>
    </message>
</context>
<context>
    <name>RunsPicture</name>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n execução</numerusform>
            <numerusform>%n execuções</numerusform>
        </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Execução</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Ended unexpectedly</source>
        <translation>Terminou inesperadamente</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message numerus="yes">
        <source>Runs of the last %n weeks</source>
        <translation>
            <numerusform>Execuções da última %n semana</numerusform>
            <numerusform>Execuções das últimas %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No runs in these %n weeks</source>
        <translation>
            <numerusform>Nenhuma execução nesta %n semana</numerusform>
            <numerusform>Nenhuma execução nestas %n semanas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusAreaChoice</name>
    <message>
        <source>On GNOME, add the AppIndicator extension (Debian package gnome-shell-extension-appindicator). The item shows as soon as it runs.</source>
        <translation>No GNOME, adicione a extensão AppIndicator (pacote Debian gnome-shell-extension-appindicator). O ícone aparece assim que ela estiver ativa.</translation>
    </message>
    <message>
        <source>Add a system tray to the desktop&apos;s panel. The item shows as soon as there is one.</source>
        <translation>Adicione uma bandeja do sistema ao painel da área de trabalho. O ícone aparece assim que houver uma.</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show KelVora</source>
        <translation>Mostrar o KelVora</translation>
    </message>
    <message>
        <source>Quit KelVora</source>
        <translation>Sair do KelVora</translation>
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
        <translation>Não reconhecido como data; digite uma como %1, opcionalmente com um horário</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>até %1</translation>
    </message>
</context>
<context>
    <name>frmKelVora</name>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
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
        <translation>Dias restantes</translation>
    </message>
</context>
</TS>
