<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nome da empresa</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nome do aplicativo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;&lt;b&gt;1.26.14&lt;/b&gt; - Preferences dialog page by page with profiles and the settings exchange file; template buttons for series configuration behind a hashed administrator password; about box.&lt;br /&gt;
&lt;b&gt;1.26.13&lt;/b&gt; - q4Mu and Q5 loggers: reading, decoding, data files and the configuration tab.&lt;br /&gt;
&lt;b&gt;1.26.12&lt;/b&gt; - q4Lcd loggers: configuration, password and display settings, write and verify.&lt;br /&gt;
&lt;b&gt;1.26.11&lt;/b&gt; - User administration with hashed passwords and the audit trail.&lt;br /&gt;
&lt;b&gt;1.26.10&lt;/b&gt; - Main window, logger tree, status panel and automatic saving.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;&lt;b&gt;1.26.14&lt;/b&gt; - Preferências página a página, com perfis e arquivo de troca de configurações; botões de modelo para a configuração em série, protegidos por uma senha de administrador com hash; janela &quot;Sobre&quot;.&lt;br /&gt;
&lt;b&gt;1.26.13&lt;/b&gt; - Registradores q4Mu e Q5: leitura, decodificação, arquivos de dados e aba de configuração.&lt;br /&gt;
&lt;b&gt;1.26.12&lt;/b&gt; - Registradores q4Lcd: configuração, senha e ajustes do display, gravação e verificação.&lt;br /&gt;
&lt;b&gt;1.26.11&lt;/b&gt; - Administração de usuários com senhas com hash e trilha de auditoria.&lt;br /&gt;
&lt;b&gt;1.26.10&lt;/b&gt; - Janela principal, árvore de registradores, painel de status e salvamento automático.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>by the VexloManager developers</source>
        <translation>pelos desenvolvedores do VexloManager</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
</context>
<context>
    <name>CConfigureSequence</name>
    <message>
        <source>The logger was removed.</source>
        <translation>O registrador foi removido.</translation>
    </message>
    <message>
        <source>This record is a document, not a plugged logger.</source>
        <translation>Este registro é um documento, não um registrador conectado.</translation>
    </message>
    <message>
        <source>The header read back differs.</source>
        <translation>O cabeçalho relido não confere.</translation>
    </message>
    <message>
        <source>The PDF on the logger differs.</source>
        <translation>O PDF do registrador não confere.</translation>
    </message>
    <message>
        <source>The logger clock was not set.</source>
        <translation>O relógio do registrador não foi ajustado.</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>Uma configuração de registrador está em andamento.</translation>
    </message>
    <message>
        <source>This logger cannot be configured by this program.</source>
        <translation>Este programa não pode configurar este registrador.</translation>
    </message>
    <message>
        <source>The logger could not be written.</source>
        <translation>Não foi possível gravar no registrador.</translation>
    </message>
    <message>
        <source>The logger&apos;s memory file is no longer there.</source>
        <translation>O arquivo de memória do registrador não está mais lá.</translation>
    </message>
    <message>
        <source>No logger-side PDF template can be drawn for this logger.</source>
        <translation>Nenhum modelo de PDF interno pode ser criado para este registrador.</translation>
    </message>
    <message>
        <source>The logger holds &quot;%1&quot; where &quot;%2&quot; was asked for.</source>
        <translation>O registrador contém &quot;%1&quot; em vez do &quot;%2&quot; solicitado.</translation>
    </message>
    <message>
        <source>The run could not be recorded before writing the logger: %1</source>
        <translation>Não foi possível registrar a execução antes de gravar o registrador: %1</translation>
    </message>
    <message>
        <source>Nothing was sent to the logger: its state could not be read, or it changed meanwhile.</source>
        <translation>Nada foi enviado ao registrador: não foi possível ler seu estado, ou ele mudou nesse meio-tempo.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>O servidor respondeu com o status %1.</translation>
    </message>
    <message>
        <source>The server sent more than %1 bytes: the transfer was stopped.</source>
        <translation>O servidor enviou mais de %1 bytes: a transferência foi interrompida.</translation>
    </message>
    <message>
        <source>The server sent nothing for %1 s.</source>
        <translation>O servidor não enviou nada durante %1 s.</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1 s: the transfer was stopped.</source>
        <translation>O servidor não concluiu sua resposta em %1 s: a transferência foi interrompida.</translation>
    </message>
    <message>
        <source>The server&apos;s answer broke off after %1 bytes.</source>
        <translation>A resposta do servidor foi interrompida após %1 bytes.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Nothing to write to %1</source>
        <translation>Nada para gravar em %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>No settings or no file name given.</source>
        <translation>Nenhuma configuração ou nenhum nome de arquivo informado.</translation>
    </message>
    <message>
        <source>There are no settings to export.</source>
        <translation>Não há configurações para exportar.</translation>
    </message>
    <message>
        <source>The file is not a settings file.</source>
        <translation>O arquivo não é um arquivo de configurações.</translation>
    </message>
    <message>
        <source>The file holds no settings.</source>
        <translation>O arquivo não contém configurações.</translation>
    </message>
    <message>
        <source>Cannot write the settings to %1.</source>
        <translation>Não é possível gravar as configurações em %1.</translation>
    </message>
    <message>
        <source>No setting is named %1.</source>
        <translation>Nenhuma configuração se chama %1.</translation>
    </message>
    <message>
        <source>No folder is set for calibration files.</source>
        <translation>Nenhuma pasta definida para os arquivos de calibração.</translation>
    </message>
    <message>
        <source>The calibration file could not be written: %1</source>
        <translation>Não foi possível gravar o arquivo de calibração: %1</translation>
    </message>
    <message>
        <source>This is no calibration file: %1</source>
        <translation>Não é um arquivo de calibração: %1</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2 is not a finite number</source>
        <translation>O arquivo de calibração %1 foi recusado: %2 não é um número finito</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>The file names no program version (Settings/appVersion): it holds no settings this program reads.</source>
        <translation>O arquivo não indica nenhuma versão do programa (Settings/appVersion): não contém configurações lidas por este programa.</translation>
    </message>
    <message>
        <source>The file holds %1 profiles; the program keeps at most %2.</source>
        <translation>O arquivo contém %1 perfis; o programa mantém no máximo %2.</translation>
    </message>
    <message>
        <source>The file holds no setting this program reads.</source>
        <translation>O arquivo não contém nenhuma configuração lida por este programa.</translation>
    </message>
    <message>
        <source>The imported settings would take %1 KB, more than the %2 KB the settings file holds.</source>
        <translation>As configurações importadas ocupariam %1 KB, mais do que os %2 KB que o arquivo de configurações comporta.</translation>
    </message>
    <message>
        <source>Not taken, a value of the wrong type; their values here are kept: %1.</source>
        <translation>Não aceitas, valor de tipo incorreto; seus valores atuais são mantidos: %1.</translation>
    </message>
    <message>
        <source>Not settings of this program, left out: %1.</source>
        <translation>Não são configurações deste programa, omitidas: %1.</translation>
    </message>
    <message>
        <source>Not in the file, their values here are kept: %1.</source>
        <translation>Ausentes do arquivo, seus valores atuais são mantidos: %1.</translation>
    </message>
    <message>
        <source>The settings hold %1 profiles; the program keeps the first %2, and the next save of the settings keeps only those.</source>
        <translation>As configurações contêm %1 perfis; o programa mantém os primeiros %2, e o próximo salvamento das configurações manterá apenas esses.</translation>
    </message>
    <message>
        <source>The settings file %1 was cut short; nothing is written to it until the settings are saved whole.</source>
        <translation>O arquivo de configurações %1 foi cortado; nada é gravado nele até que as configurações sejam salvas por inteiro.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Tipo de registrador:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Versão de firmware atual:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Novo arquivo de firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nova versão de firmware:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Verificar firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Atualização de firmware... %1 %2</translation>
    </message>
    <message>
        <source>The firmware version cannot be read from this file.</source>
        <translation>Não é possível ler a versão do firmware deste arquivo.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir arquivo</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vxf)</source>
        <translation>%1 (*.hex);;%2 (*.vxf)</translation>
    </message>
    <message>
        <source>Update server not reachable: no answer (network blocked?)</source>
        <translation>Servidor de atualização inacessível: sem resposta (rede bloqueada?)</translation>
    </message>
    <message>
        <source>Upgrade failed: </source>
        <translation>Falha na atualização: </translation>
    </message>
    <message>
        <source>The logger&apos;s settings are kept in %1</source>
        <translation>As configurações do registrador são mantidas em %1</translation>
    </message>
    <message>
        <source>the dialog was closed during the update.</source>
        <translation>a janela foi fechada durante a atualização.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Aguardando o reinício do registrador...</translation>
    </message>
    <message>
        <source>the logger did not restart for the upgrade.</source>
        <translation>o registrador não reiniciou para a atualização.</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Preparar atualização de firmware</translation>
    </message>
    <message>
        <source>the logger did not come back for the upgrade.</source>
        <translation>o registrador não voltou para a atualização.</translation>
    </message>
    <message>
        <source>the logger did not restart after the upload.</source>
        <translation>o registrador não reiniciou após a transferência.</translation>
    </message>
    <message>
        <source>this logger takes no firmware update.</source>
        <translation>este registrador não aceita atualização de firmware.</translation>
    </message>
    <message>
        <source>the logger is not connected.</source>
        <translation>o registrador não está conectado.</translation>
    </message>
    <message>
        <source>the firmware version cannot be read from the file.</source>
        <translation>não é possível ler a versão do firmware do arquivo.</translation>
    </message>
    <message>
        <source>the logger&apos;s settings could not be saved to %1.</source>
        <translation>não foi possível salvar as configurações do registrador em %1.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Transferir firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Reiniciar registrador</translation>
    </message>
    <message>
        <source>the logger was disconnected.</source>
        <translation>o registrador foi desconectado.</translation>
    </message>
    <message>
        <source>the upgrade request could not be written to the logger.</source>
        <translation>não foi possível gravar o pedido de atualização no registrador.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Transferindo firmware...</translation>
    </message>
    <message>
        <source>the HEX file could not be converted.</source>
        <translation>não foi possível converter o arquivo HEX.</translation>
    </message>
    <message>
        <source>the logger&apos;s clock could not be set.</source>
        <translation>não foi possível ajustar o relógio do registrador.</translation>
    </message>
    <message>
        <source>the firmware could not be written to the logger.</source>
        <translation>não foi possível gravar o firmware no registrador.</translation>
    </message>
    <message>
        <source>the logger did not come back after the upload.</source>
        <translation>o registrador não voltou após a transferência.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Reconfigurando o registrador...</translation>
    </message>
    <message>
        <source>the saved settings could not be loaded.</source>
        <translation>não foi possível carregar as configurações salvas.</translation>
    </message>
    <message>
        <source>there is no main window to write the configuration from.</source>
        <translation>não há janela principal a partir da qual gravar a configuração.</translation>
    </message>
    <message>
        <source>the configuration could not be written back to the logger.</source>
        <translation>não foi possível regravar a configuração no registrador.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Atualização concluída...</translation>
    </message>
    <message>
        <source>Contacting the update server...</source>
        <translation>Contatando o servidor de atualização...</translation>
    </message>
    <message>
        <source>No online firmware available for this device / revision</source>
        <translation>Nenhum firmware on-line disponível para este dispositivo / revisão</translation>
    </message>
    <message>
        <source>Update server not reachable: no network access, or blocked by a firewall/proxy</source>
        <translation>Servidor de atualização inacessível: sem acesso à rede ou bloqueado por firewall/proxy</translation>
    </message>
    <message>
        <source>Server OK, latest firmware: %1 - downloading...</source>
        <translation>Servidor OK, firmware mais recente: %1 - baixando...</translation>
    </message>
    <message>
        <source>Update server blocked: unexpected reply (company proxy or captive portal?)</source>
        <translation>Servidor de atualização bloqueado: resposta inesperada (proxy da empresa ou portal cativo?)</translation>
    </message>
    <message>
        <source>Firmware downloaded: %1</source>
        <translation>Firmware baixado: %1</translation>
    </message>
    <message>
        <source>the main window did not show the restored settings.</source>
        <translation>a janela principal não mostrou as configurações restauradas.</translation>
    </message>
    <message>
        <source>another logger was made current before the settings were written back.</source>
        <translation>outro registrador se tornou o atual antes que as configurações fossem regravadas.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Este arquivo de firmware é para outra família de registradores.</translation>
    </message>
    <message>
        <source>The firmware file cannot be changed while the update runs.</source>
        <translation>O arquivo de firmware não pode ser alterado enquanto a atualização está em andamento.</translation>
    </message>
    <message>
        <source>the logger came back on firmware %1, not %2.</source>
        <translation>o registrador voltou com o firmware %1, não %2.</translation>
    </message>
    <message>
        <source>The firmware file changed after it was chosen: it now holds %1, not %2.</source>
        <translation>O arquivo de firmware mudou depois de escolhido: agora contém %1, não %2.</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Escolha o fuso horário local correto.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Para mudar o fuso horário, abra as &quot;Preferências&quot;</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valor atual</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Nº registros</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / hora</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Nº de série</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Início / parada</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opções do LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Mostrar alarmes</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alternar temp./umid.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Umid. grande / temp. pequena</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Mostrar temp./30 s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Faixas do PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Definir máx. / mín.</translation>
    </message>
    <message>
        <source>The logger holds the maximum %1 and the minimum %2, which the sensor&apos;s range %3 to %4 does not hold as a range: the boxes show the range that OK writes.</source>
        <translation>O registrador contém o máximo %1 e o mínimo %2, que a faixa do sensor de %3 a %4 não admite como faixa: as caixas mostram a faixa que OK grava.</translation>
    </message>
</context>
<context>
    <name>CLoggerDriver</name>
    <message>
        <source>The logger at %1 is no longer the one read.</source>
        <translation>O registrador em %1 não é mais o que foi lido.</translation>
    </message>
    <message>
        <source>The logger gave no live readout in %1.</source>
        <translation>O registrador não deu nenhuma leitura ao vivo em %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>This logger family has no data file.</source>
        <translation>Esta família de registradores não tem arquivo de dados.</translation>
    </message>
    <message>
        <source>This logger family has no logger-side PDF.</source>
        <translation>Esta família de registradores não tem PDF interno.</translation>
    </message>
    <message>
        <source>This logger family cannot be configured.</source>
        <translation>Esta família de registradores não pode ser configurada.</translation>
    </message>
    <message>
        <source>This logger family takes no commands.</source>
        <translation>Esta família de registradores não aceita comandos.</translation>
    </message>
    <message>
        <source>This logger takes no firmware update.</source>
        <translation>Este registrador não aceita atualização de firmware.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 is no longer there.</source>
        <translation>O arquivo %1 do registrador não existe mais.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 does not hold the firmware written to it.</source>
        <translation>O arquivo %1 do registrador não contém o firmware gravado nele.</translation>
    </message>
    <message>
        <source>The firmware image is a %1 image; this logger takes the %2 image.</source>
        <translation>A imagem de firmware é uma imagem %1; este registrador usa a imagem %2.</translation>
    </message>
    <message>
        <source>The firmware image holds %1 bytes; the %2 image this logger takes holds %3.</source>
        <translation>A imagem de firmware tem %1 bytes; a imagem %2 que este registrador usa tem %3.</translation>
    </message>
    <message>
        <source>%1 is no &quot;.hex&quot; firmware file.</source>
        <translation>%1 não é um arquivo de firmware &quot;.hex&quot;.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be opened.</source>
        <translation>Não é possível abrir o arquivo de firmware %1.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be opened.</source>
        <translation>Não é possível abrir a imagem de firmware %1.</translation>
    </message>
    <message>
        <source>The check sum at 0x%1 of the firmware image does not match its bytes.</source>
        <translation>A soma de verificação em 0x%1 da imagem de firmware não confere com seus bytes.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its major number is 0.</source>
        <translation>A imagem de firmware não traz versão: seu número de versão principal é 0.</translation>
    </message>
    <message>
        <source>The logger offers no &quot;.TXT&quot; file beside %1 to take the firmware.</source>
        <translation>O registrador não oferece nenhum arquivo &quot;.TXT&quot; ao lado de %1 para receber o firmware.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file is no Intel HEX record.</source>
        <translation>A linha %1 do arquivo de firmware não é um registro Intel HEX.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file fails its record check.</source>
        <translation>A soma de verificação do registro na linha %1 do arquivo de firmware não confere.</translation>
    </message>
    <message>
        <source>The firmware file does not close with the end record &quot;:00000001FF&quot;.</source>
        <translation>O arquivo de firmware não termina com o registro final &quot;:00000001FF&quot;.</translation>
    </message>
    <message>
        <source>Cannot open the logger template %1.</source>
        <translation>Não é possível abrir o modelo do registrador %1.</translation>
    </message>
    <message>
        <source>The logger template is too large for the logger&apos;s field table.</source>
        <translation>O modelo do registrador é grande demais para a tabela de campos do registrador.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1.</source>
        <translation>Falta o campo %1 no modelo do registrador.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1 on %2.</source>
        <translation>Falta o campo %1 na %2 do modelo do registrador.</translation>
    </message>
    <message>
        <source>The field %1 of the logger template has no width.</source>
        <translation>O campo %1 do modelo do registrador não tem largura.</translation>
    </message>
    <message>
        <source>sample curve</source>
        <translation>curva de medições</translation>
    </message>
    <message>
        <source>second sample curve</source>
        <translation>segunda curva de medições</translation>
    </message>
    <message>
        <source>histogram</source>
        <translation>histograma</translation>
    </message>
    <message>
        <source>bookmark</source>
        <translation>marcador</translation>
    </message>
    <message>
        <source>alarm line %1</source>
        <translation>linha de alarme %1</translation>
    </message>
    <message>
        <source>The firmware image %1 is already there and differs from the image of %2: it was not replaced. Move or remove it, then choose the HEX file again.</source>
        <translation>A imagem de firmware %1 já existe e difere da imagem de %2: não foi substituída. Mova-a ou remova-a e escolha o arquivo HEX novamente.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the start of the code at 0x%1.</source>
        <translation>O arquivo de firmware não contém firmware para este registrador: seus registros não chegam ao início do código em 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the version block at 0x%1.</source>
        <translation>O arquivo de firmware não contém firmware para este registrador: seus registros não chegam ao bloco de versão em 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file carries no check sum of its own: its records do not reach 0x%1.</source>
        <translation>O arquivo de firmware não traz soma de verificação própria: seus registros não chegam a 0x%1.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its version block is erased.</source>
        <translation>A imagem de firmware não traz versão: seu bloco de versão está apagado.</translation>
    </message>
    <message>
        <source>The firmware image holds no firmware: its code area is erased.</source>
        <translation>A imagem de firmware não contém firmware: sua área de código está apagada.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Este arquivo de firmware é para outra família de registradores.</translation>
    </message>
    <message>
        <source>The name of the firmware file does not say which logger family it is for, and a %1 image cannot be told from another family&apos;s by its bytes. Only a file named as the maker names its images, beginning with %2, is taken.</source>
        <translation>O nome do arquivo de firmware não diz para qual família de registradores ele é, e uma imagem %1 não se distingue pelos seus bytes da de outra família. Só é aceito um arquivo nomeado como o fabricante nomeia suas imagens, começando com %2.</translation>
    </message>
    <message>
        <source>The logger on this volume is not the one that was read: its family, model or serial changed since. Nothing was written to it: plug it in again to read it.</source>
        <translation>O registrador neste volume não é o que foi lido: sua família, modelo ou número de série mudou desde então. Nada foi gravado nele: conecte-o novamente para lê-lo.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be written: %2</source>
        <translation>Não é possível gravar a imagem de firmware %1: %2</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Arquivo de calibração não encontrado no servidor.</translation>
    </message>
    <message>
        <source>Calibration file could not be loaded from the server.</source>
        <translation>Não foi possível carregar o arquivo de calibração do servidor.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Informações de atualização não encontradas no servidor:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Este aplicativo está atualizado: </translation>
    </message>
    <message>
        <source>Force Update</source>
        <translation>Forçar atualização</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Esta nova versão está disponível: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Deseja instalar esta atualização?</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Recarregar registrador: </translation>
    </message>
    <message>
        <source>Logger not read: %1</source>
        <translation>Registrador não lido: %1</translation>
    </message>
    <message>
        <source>Calibration file is not the one asked for: </source>
        <translation>O arquivo de calibração não é o solicitado: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Arquivos salvos com sucesso:</translation>
    </message>
    <message>
        <source>User administration was not changed: the audit trail could not be written.</source>
        <translation>A administração de usuários não foi alterada: não foi possível gravar a trilha de auditoria.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Esta pasta base não existe: %1</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 não foi gravado.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 não foi gravado: %2</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read; the program uses the default settings.</source>
        <translation>Não foi possível ler o arquivo de configurações %1; o programa usa as configurações padrão.</translation>
    </message>
    <message>
        <source>It could not be kept aside: %1</source>
        <translation>Não foi possível guardá-lo à parte: %1</translation>
    </message>
    <message>
        <source>Its bytes were kept as %1.</source>
        <translation>Seu conteúdo foi guardado como %1.</translation>
    </message>
    <message>
        <source>User administration stays on with the users file %1.</source>
        <translation>A administração de usuários continua ativada com o arquivo de usuários %1.</translation>
    </message>
    <message>
        <source>The settings file %1 was not found; the program uses the default settings.</source>
        <translation>O arquivo de configurações %1 não foi encontrado; o programa usa as configurações padrão.</translation>
    </message>
    <message>
        <source>It was cut inside the name of the user administration folder, of which &quot;%1&quot; is left: user administration stays on, and nobody can log in until the settings file names that folder again.</source>
        <translation>Ele foi cortado dentro do nome da pasta de administração de usuários, da qual resta &quot;%1&quot;: a administração de usuários continua ativa e ninguém pode entrar até que o arquivo de configurações volte a nomear essa pasta.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail yet: %1</source>
        <translation>Ainda não registrado na trilha de auditoria: %1</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Sem senha</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Definir senha</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Repita a nova senha</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Registrador / arquivo protegido por senha.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumo / Estatísticas</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total registros:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EH:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viagens restantes:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética média:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Tempo de viagem:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>T. em espec.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Hora de término:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória usada:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Arquivo criado em:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Nº série do sensor:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Umidade máxima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Umidade mínima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Umidade média:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome aparelho:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo aparelho:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Nº de série:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>H. verão</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Vers. firmware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versão do software:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiplo</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unidade temp.:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Faixa temp.:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Interv. amostr.:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Atraso de início:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parâmetro não definido</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Início programado:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Parada programada:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Especificações &amp; configuração</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Vexlo.</source>
        <translation>Este q4Lcd, com exatidão de +/-0,3°C de -40°C a +80°C (+/-0,6°F de -40°F a +176°F) e resolução de 0,01°C (°F), foi testado na câmara climática da Vexlo.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Uso único temp. int.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Multiuso temp./umid.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Multiuso temp. ext.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Multiuso temp. int.</translation>
    </message>
    <message>
        <source>Vexlo Virus Heat Treat Protocol    File Created:</source>
        <translation>Tratamento térmico Vexlo  Arquivo criado:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Relatório de qualidade       Arquivo criado em:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Declaração de exatidão: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>O equipamento de referência utilizado é rastreável ao National Institute of Standards and Technology. Dispositivo:</translation>
    </message>
    <message>
        <source>EL</source>
        <translation>EL</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>EH</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Decorrido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Atraso de início em curso</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Temporizador de início</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memória cheia</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Nº registros atingido</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporizador de parada</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Umid.</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Fora espec.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configurado por:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configurado em:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Próx. calibração:</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Hora/data (dd/mm/aa)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>Nº leituras</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Observações:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Dur. viagem conf.:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (tempo acima / abaixo dos limites)</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q4Lcd tem exatidão de +/-0,3°C de -40°C a +80°C (+/-0,6°F de -40°F a +176°F) e resolução de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Arquivo criado por:</translation>
    </message>
    <message>
        <source>No channel of this logger is shown: the report would have no page.</source>
        <translation>Nenhum canal deste registrador é exibido: o relatório não teria páginas.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Este q4Lcd tem exatidão de ±2,0%RH de 0%RH a 90%RH.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Este q4Lcd tem exatidão de ±0,2°C de -40°C a +80°C e resolução de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Este q4Lcd tem exatidão de ±0,3°C de -40°C a +130°C.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Este q4Lcd tem exatidão de ±0,3°C de -40°C a +80°C.</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Umidade %UR</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luz (lux)</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Multiuso alta temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Multiuso T/umid. int.</translation>
    </message>
    <message>
        <source>This q4Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Este q4Mu, com exatidão típ. de temperatura de +/-0,2°C de -40°C a +80°C (-40°F a +176°F), tempo de resposta (T63%) de 2 s e resolução de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q4Mu tem exatidão de +/-0,3°C de -40°C a +80°C (+/-0,6°F de -40°F a +176°F) e resolução de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Este q4Lcd, com exatidão de +/-0,3°C de -40°C a +80°C (+/-0,6°F de -40°F a +176°F) e resolução de 0,01°C (°F), foi calibrado na câmara de calibração da Vexlo.</translation>
    </message>
    <message>
        <source>This q4Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este q4Lcd, com exatidão típ. de umidade relativa de 1,8 %RH de 0 a 100%RH, tempo de resposta (T63%) de 4 s e resolução de 0,01 %RH.</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Registrador multiuso</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Status dos alarmes/estatísticas</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data de calibração:</translation>
    </message>
    <message>
        <source>This jCase with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Orvand Recorders Calibration Chamber.</source>
        <translation>Este jCase, com exatidão de +/-0,5°C de -40°C a -10°C, +/-0,3°C de -10°C a 80°C (+/-0,9°F de -40°F a 14°F, +/-0,6°F de 14°F a 176°F) e resolução de 0,01°C (°F), foi calibrado em temperatura na câmara de calibração da Orvand Recorders.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nº série</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código produto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source> #    Serial        Product Code           Description</source>
        <translation> #    Nº série      Código produto         Descrição</translation>
    </message>
    <message>
        <source>None of the selected loggers is a q4LcdMu logger that can be read.</source>
        <translation>Nenhum dos registradores selecionados é um q4LcdMu legível.</translation>
    </message>
    <message>
        <source>The first selected logger shows neither temperature nor humidity: the report would have no page.</source>
        <translation>O primeiro registrador selecionado não mostra nem temperatura nem umidade: o relatório não teria páginas.</translation>
    </message>
    <message>
        <source>the recordings lie too far apart for one time axis</source>
        <translation>as gravações estão distantes demais para um único eixo de tempo</translation>
    </message>
    <message>
        <source>the first logger&apos;s sampling interval is 0</source>
        <translation>o intervalo de amostragem do primeiro registrador é 0</translation>
    </message>
    <message>
        <source>no logger has a start time</source>
        <translation>nenhum registrador tem hora de início</translation>
    </message>
    <message>
        <source>The selected loggers have no common time axis: %1.</source>
        <translation>Os registradores selecionados não têm eixo de tempo comum: %1.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Não foi possível iniciar o documento PDF.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Início do ciclo:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Fim do ciclo:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Duração do ciclo:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>Nº registradores:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Máximo:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Mínimo:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Pontos altos &amp; baixos</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Pontos quentes &amp; frios</translation>
    </message>
    <message>
        <source>Dataset:</source>
        <translation>Conjunto de dados:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>O equipamento de referência utilizado é rastreável ao National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Faixa umid.:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Este q4Lcd, com exatidão de +/-0,2°C de -40°C a +80°C (+/-0,6°F de -40°F a +176°F) e resolução de 0,01°C (°F), foi calibrado na câmara de calibração da Vexlo.</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q4Lcd, com exatidão de +/-0,3°C de -40°C a +80°C (+/-0,6°F de -40°F a +176°F) e resolução de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Este q4Mu, com exatidão de +/-0,3°C de -40°C a +80°C (+/-0,6°F de -40°F a +176°F) e resolução de 0,01°C (°F), foi calibrado na câmara de calibração da Vexlo.</translation>
    </message>
    <message>
        <source>This q4HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q4HT, com exatidão de +/-0,2°C de -40°C a +125°C (-40°F a +257°F) e resolução de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este q4MuH, com exatidão típ. de umidade relativa de 1,8 %RH de 0 a 100%RH, tempo de resposta (T63%) de 4 s e resolução de 0,01 %RH.</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q4Mu, com exatidão de +/-0,3°C de -40°C a +80°C (+/-0,6°F de -40°F a +176°F) e resolução de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>No %1 logger to make a report template for.</source>
        <translation>Nenhum registrador %1 para o qual criar um modelo de relatório.</translation>
    </message>
    <message>
        <source>The PDF library could not start the report template.</source>
        <translation>A biblioteca de PDF não conseguiu iniciar o modelo de relatório.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its report fields. Change the text and configure again.</source>
        <translation>%1 &quot;%2&quot; contém &quot;%3&quot;, que o registrador tomaria por um dos seus campos de relatório. Altere o texto e configure novamente.</translation>
    </message>
    <message>
        <source>The PDF library could not write the report template.</source>
        <translation>A biblioteca de PDF não conseguiu gravar o modelo de relatório.</translation>
    </message>
    <message>
        <source>The report template has %1 bytes; the logger can address only %2.</source>
        <translation>O modelo de relatório tem %1 bytes; o registrador só consegue endereçar %2.</translation>
    </message>
    <message>
        <source>its curves</source>
        <translation>suas curvas</translation>
    </message>
    <message>
        <source>its histogram</source>
        <translation>seu histograma</translation>
    </message>
    <message>
        <source>its bookmark marks</source>
        <translation>suas marcas de marcador</translation>
    </message>
    <message>
        <source>its limit lines</source>
        <translation>suas linhas de limite</translation>
    </message>
    <message>
        <source>The report template does not hold %1 where the logger looks for it.</source>
        <translation>O modelo de relatório não contém %1 onde o registrador o procura.</translation>
    </message>
    <message>
        <source>The report template could not be written to %1: %2</source>
        <translation>Não foi possível gravar o modelo de relatório em %1: %2</translation>
    </message>
    <message>
        <source>No logger of the selection has readings.</source>
        <translation>Nenhum registrador da seleção tem leituras.</translation>
    </message>
    <message>
        <source>The loggers have no common time axis.</source>
        <translation>Os registradores não têm um eixo de tempo comum.</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Interno:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Externo:</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>seg</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Umidade interna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Luz interna (lux)</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Temperatura externa (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Umidade (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luz (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Temperatura ambiente (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Aguardando nº de série (código de barras)</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>Parada %1...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Concluído...</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>ERRO...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Versão do firmware: ERRO </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Verificação dupla: OK</translation>
    </message>
    <message>
        <source> Double Check: ERROR</source>
        <translation> Verificação dupla: ERRO</translation>
    </message>
    <message>
        <source> Not enough data</source>
        <translation> Dados insuficientes</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Ler sensor</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Este registrador não está configurado!!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>ERRO de temperatura = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>ERRO de umidade = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Data e hora do registrador=%1
incorretas: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Verificar versão</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Verificar versão: ERRO</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Erro de tipo de registrador. Modelo=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Carregar modelo: </translation>
    </message>
    <message>
        <source>ERROR: the production template gives no password</source>
        <translation>ERRO: o modelo de produção não informa senha</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Obter ajustes de calibração do servidor</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>ERRO: arquivo de calibração não encontrado...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obter datas de calibração</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Configurar registrador</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Verificação dupla...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Desligar registrador</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verificar histórico</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Salvar VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salvar TXT</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvar PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salvar JPG</translation>
    </message>
    <message>
        <source>The production log has no application to write through.</source>
        <translation>O log de produção não tem aplicativo pelo qual gravar.</translation>
    </message>
    <message>
        <source>The production log line was not written: %1</source>
        <translation>A linha do log de produção não foi gravada: %1</translation>
    </message>
    <message>
        <source>Not written to the production log yet, another program holds it: %1</source>
        <translation>Ainda não gravado no log de produção, outro programa o retém: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds were not kept for the next start: %1</source>
        <translation>As linhas do log de produção retido por outro programa não foram guardadas para o próximo início: %1</translation>
    </message>
    <message>
        <source>The production log line another program holds is not kept for the next start yet: %1</source>
        <translation>A linha do log de produção retido por outro programa ainda não foi guardada para o próximo início: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds are kept for the next start now.</source>
        <translation>As linhas do log de produção retido por outro programa estão agora guardadas para o próximo início.</translation>
    </message>
    <message>
        <source>The PDF report was not written.</source>
        <translation>O relatório PDF não foi gravado.</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 não foi gravado.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 não foi gravado: %2</translation>
    </message>
    <message>
        <source>Production switched off before the end of the run</source>
        <translation>Produção desligada antes do fim da execução</translation>
    </message>
    <message>
        <source>Another logger plugged in before the end of the run</source>
        <translation>Outro registrador conectado antes do fim da execução</translation>
    </message>
    <message>
        <source>Logger removed before the end of the run</source>
        <translation>Registrador removido antes do fim da execução</translation>
    </message>
    <message>
        <source>Logger not of the production model</source>
        <translation>O registrador não é do modelo de produção</translation>
    </message>
    <message>
        <source>Template not loaded</source>
        <translation>Modelo não carregado</translation>
    </message>
    <message>
        <source>Calibration not written</source>
        <translation>Calibração não gravada</translation>
    </message>
    <message>
        <source>Logger not turned off</source>
        <translation>Registrador não desligado</translation>
    </message>
    <message>
        <source>Logger not stopped</source>
        <translation>Registrador não parado</translation>
    </message>
    <message>
        <source>Logger&apos;s clock not read</source>
        <translation>Relógio do registrador não lido</translation>
    </message>
    <message>
        <source>No production serial to give the logger</source>
        <translation>Nenhum número de série de produção para dar ao registrador</translation>
    </message>
    <message>
        <source>The production serial %1 does not fit the logger&apos;s serial field</source>
        <translation>O número de série de produção %1 não cabe no campo do número de série do registrador</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number.</source>
        <translation>O limite de produção &quot;%1&quot; não é um número.</translation>
    </message>
    <message>
        <source>Program closed before the end of the run</source>
        <translation>Programa fechado antes do fim da execução</translation>
    </message>
    <message>
        <source>The production serial %1 was given to another logger</source>
        <translation>O número de série de produção %1 já foi dado a outro registrador</translation>
    </message>
    <message>
        <source>The production serial %1 was not checked against the production log: %2</source>
        <translation>O número de série de produção %1 não foi verificado no registro de produção: %2</translation>
    </message>
    <message>
        <source>Template not of the logger&apos;s type</source>
        <translation>Modelo não é do tipo do registrador</translation>
    </message>
    <message>
        <source>The production template gives no password</source>
        <translation>O modelo de produção não fornece senha</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>Arquivo de calibração não encontrado</translation>
    </message>
    <message>
        <source>Logger not the window&apos;s current one</source>
        <translation>O registrador não é o atual da janela</translation>
    </message>
    <message>
        <source>The production serial %1 could not be stored</source>
        <translation>Não foi possível guardar o número de série de produção %1</translation>
    </message>
    <message>
        <source>The next description number could not be stored</source>
        <translation>Não foi possível guardar o próximo número da descrição</translation>
    </message>
    <message>
        <source>Logger not configured</source>
        <translation>Registrador não configurado</translation>
    </message>
    <message>
        <source>The production description number %1 was given to another logger</source>
        <translation>O número da descrição de produção %1 já foi dado a outro registrador</translation>
    </message>
    <message>
        <source>%1 is no folder the given serials and numbers can be kept in</source>
        <translation>%1 não é uma pasta em que os números de série e os números dados possam ser guardados</translation>
    </message>
    <message>
        <source>The production log cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>O log de produção não pode receber a linha desta execução, por isso nada é gravado no registrador: %1</translation>
    </message>
    <message>
        <source>The production folder %1 cannot be found.</source>
        <translation>A pasta de produção %1 não foi encontrada.</translation>
    </message>
    <message>
        <source>The production folder %1 is no longer the folder this run began with, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>A pasta de produção %1 já não é a pasta com que esta execução começou, como acontece quando a pasta de rede onde está deixa de estar montada.</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Configurações padrão</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Pasta base</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Criar subpasta por:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Data (aaaammdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nome do arquivo após o separador &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hora do Leste - Ontário &amp;amp; Quebec - maioria dos locais&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Hora atual no local indicado:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unidade de temperatura:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separador CSV do Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Decimal do Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energia de ativação MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Atraso botão início (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Som ativado</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Desativar atualização autom.</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Ao detectar registrador</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Mostrar aba</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Incluir data e hora no nome do arquivo.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Salvar VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salvar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salvar CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvar PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salvar JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Recarga autom.</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Bipe botão</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Bipe alarme</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Verificação dupla</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Cor / espessura / temas</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curva nº 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarme muito alto</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarme alto</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarme baixo</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarme muito baixo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Ajustar zoom à tela</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estatísticas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabela de estatísticas</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Mostrar legendas</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Número de série (multilink)</translation>
    </message>
    <message>
        <source>border-image: url(:/Pictures/alarmLine.png);</source>
        <translation>border-image: url(:/Pictures/alarmLine.png);</translation>
    </message>
    <message>
        <source>border-image: url(:/Pictures/alarmFill.png);</source>
        <translation>border-image: url(:/Pictures/alarmFill.png);</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Estilo linhas</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Estilo preenchido</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opções de dados:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Incluir especificações</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Incluir alarmes</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Incluir estatísticas</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Incluir dados</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Sem cores</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Texto colorido</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Fundo colorido</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multilink: sincr. por data e hora</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multilink: sincr. desde o primeiro registro</translation>
    </message>
    <message>
        <source>Round multi-selection time</source>
        <translation>Arredondar hora na seleção múltipla</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Cor / espessura do PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Faixas X &amp;&amp; Y do PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Faixa manual</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Faixa do gráfico</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>Início X</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>Fim X</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y máx. (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y mín. (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidade</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y máx. (%UR)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y mín. (%UR)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Opções do PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Incluir os dados no PDF gerado por este aplicativo</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Incluir MKT no relatório de seleção múltipla</translation>
    </message>
    <message>
        <source>Add Legend Table</source>
        <translation>Incluir tabela de legenda</translation>
    </message>
    <message>
        <source>Fill multi-selection traces in the graph</source>
        <translation>Preencher traços de seleção múltipla no gráfico</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Abrir o PDF ao criar</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modo dados brutos</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T int.=ajustada / T ext.=bruta</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forçar LCD ligado</translation>
    </message>
    <message>
        <source>Calibration As Found (the calibration file is saved in the logger data-file path)</source>
        <translation>Calibração como encontrado (arquivo salvo na pasta de dados do registrador)</translation>
    </message>
    <message>
        <source>Disable calibration integrity check (force accept)</source>
        <translation>Desativar a verificação de integridade da calibração (forçar aceitação)</translation>
    </message>
    <message>
        <source>The integrity check still runs and is reported, but it no longer blocks the PDF/ini generation or the write to the logger</source>
        <translation>A verificação de integridade continua sendo executada e informada, mas não bloqueia mais a geração do PDF/ini nem a gravação no registrador</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Usuário / admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Pasta de configurações de usuário / admin</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Computador local</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Pasta remota</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Endereço do servidor CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Usuário FTP do CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Senha FTP do CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Editar perfis</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Arquivo de modelo:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportar tudo</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importar tudo</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Hora atual no local indicado: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Horário de verão</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Horário de verão em vigor</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Pasta base</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Reinicie o aplicativo.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Pasta de calibração</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Pasta de usuário / admin</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir arquivo de modelo</translation>
    </message>
    <message>
        <source>The profiles could not be written to %1.</source>
        <translation>Não foi possível gravar os perfis em %1.</translation>
    </message>
    <message>
        <source>%1 holds no list of profiles; the profiles are kept.</source>
        <translation>%1 não contém lista de perfis; os perfis são mantidos.</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exportar configurações</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Arquivos JSON (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Configurações exportadas com sucesso.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Falha ao exportar as configurações.</translation>
    </message>
    <message>
        <source>Only an administrator can import settings while user administration is on.</source>
        <translation>Com a administração de usuários ativada, só um administrador pode importar configurações.</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importar configurações</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Falha ao importar as configurações.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Configurações importadas com sucesso.</translation>
    </message>
    <message>
        <source>The activation energy is a number of kJ/mol from %1 to %2: &quot;%3&quot; was not taken.</source>
        <translation>A energia de ativação é um número em kJ/mol de %1 a %2: &quot;%3&quot; não foi aceito.</translation>
    </message>
    <message>
        <source>%1 holds %2 profiles; the program keeps at most %3. The profiles are kept.</source>
        <translation>%1 contém %2 perfis; o programa mantém no máximo %3. Os perfis atuais são mantidos.</translation>
    </message>
    <message>
        <source>The profiles of %1 would take %2 KB of settings, more than the %3 KB the settings file holds. The profiles are kept.</source>
        <translation>Os perfis de %1 ocupariam %2 KB de configurações, mais do que os %3 KB que o arquivo de configurações comporta. Os perfis atuais são mantidos.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Especificações &amp; configuração</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (tempo acima / abaixo dos limites)</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumo / Estatísticas</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Decorrido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>T. interna °C</translation>
    </message>
    <message>
        <source>Internal T.°F</source>
        <translation>T. interna °F</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>T. externa °C</translation>
    </message>
    <message>
        <source>External T.°F</source>
        <translation>T. externa °F</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>T. ambiente °C</translation>
    </message>
    <message>
        <source>Ambient T.°F</source>
        <translation>T. ambiente °F</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>UR interna %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux interno</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parâmetro não definido</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome aparelho:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Nº de série:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Horário de verão</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Vers. firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viagens restantes:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Múltiplo:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unidade temp.:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Faixa temp.:</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Unidade umid.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Faixa umid.:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Unidade lux:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Faixa de luz:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total registros:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Interv. amostr.:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Atraso de início:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Início programado:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Parada programada:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Duração da gravação:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Próxima calibração:</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarme muito alto:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarme alto:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarme baixo:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarme muito baixo:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme muito alto:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme alto:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme baixo:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme muito baixo:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Atraso total antes do alarme muito alto:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Atraso total antes do alarme alto:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Atraso total antes do alarme baixo:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Atraso total antes do alarme muito baixo:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Fora de especificação muito alto:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Fora de especificação alto:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Fora de especificação baixo:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Fora de especificação muito baixo:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinética média:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Temporizador de início</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memória cheia</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Nº registros atingido</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporizador de parada</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Atraso de início em curso</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Tempo de viagem:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tempo dentro das especificações:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Hora de término:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória usada:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Baixado em:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Nº série do sensor:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data de calibração:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Contador:</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Template #</source>
        <translation>Modelo nº</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagem:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Modelo nº %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir arquivo</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir arquivo de modelo</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>The user administration folder %1 cannot be reached.</source>
        <translation>A pasta de administração de usuários %1 está inacessível.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: no file services.</source>
        <translation>Não é possível gravar o arquivo %1: sem serviços de arquivo.</translation>
    </message>
    <message>
        <source>The users file was restored; restart the application before changing users.</source>
        <translation>O arquivo de usuários foi restaurado; reinicie o aplicativo antes de alterar usuários.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: no scrambler.</source>
        <translation>Não é possível gravar o arquivo de usuários %1: sem codificador.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: a field could not be enciphered.</source>
        <translation>Não é possível gravar o arquivo de usuários %1: um campo não pôde ser cifrado.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written.</source>
        <translation>Não é possível gravar o arquivo de usuários %1.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: no scrambler.</source>
        <translation>Não é possível ler o arquivo de usuários %1: sem codificador.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: no file services.</source>
        <translation>Não é possível gravar a trilha de auditoria: sem serviços de arquivo.</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>A pasta de backup %1 não existe.</translation>
    </message>
    <message>
        <source>The file %1 cannot be replaced: %2</source>
        <translation>Não é possível substituir o arquivo %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no backup.</source>
        <translation>A pasta %1 não contém backup.</translation>
    </message>
    <message>
        <source>The backup in %1 has no valid check.txt.</source>
        <translation>O backup em %1 não tem um check.txt válido.</translation>
    </message>
    <message>
        <source>The backup in %1 does not match its check.txt.</source>
        <translation>O backup em %1 não confere com o seu check.txt.</translation>
    </message>
    <message>
        <source>The users file %1 holds no user who can log in. Restore it from a backup.</source>
        <translation>O arquivo de usuários %1 não contém nenhum usuário que possa entrar. Restaure-o a partir de um backup.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Só um administrador pode fazer isso.</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>A senha deve ter pelo menos 6 caracteres, com no mínimo 1 algarismo e 1 letra maiúscula.</translation>
    </message>
    <message>
        <source>No such user.</source>
        <translation>Usuário inexistente.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Atenção!

Senha incorreta, tente novamente...</translation>
    </message>
    <message>
        <source>The new password must differ from the current and the previous password.</source>
        <translation>A nova senha deve ser diferente da atual e da anterior.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Este nome de usuário já existe: </translation>
    </message>
    <message>
        <source>The default administrator cannot be removed.</source>
        <translation>O administrador padrão não pode ser removido.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be removed.</source>
        <translation>O usuário conectado não pode ser removido.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Restore a backup: copy &quot;ua.bin&quot; from the backup folder into %2 as &quot;.ua.bin&quot;.</source>
        <translation>O arquivo de usuários %1 está danificado. Restaure um backup: copie &quot;ua.bin&quot; da pasta de backup para %2 com o nome &quot;.ua.bin&quot;.</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds no users file and no audit trail.</source>
        <translation>Nada foi copiado: a pasta %1 não contém arquivo de usuários nem trilha de auditoria.</translation>
    </message>
    <message>
        <source>Nothing was restored: the file %1 cannot be read.</source>
        <translation>Nada foi restaurado: não é possível ler o arquivo %1.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 does not begin with its copy %2 in the backup. An audit trail file is never overwritten or shortened; compare the two files.</source>
        <translation>Nada foi restaurado: %1 não começa com sua cópia %2 do backup. Um arquivo da trilha de auditoria nunca é sobrescrito nem encurtado; compare os dois arquivos.</translation>
    </message>
    <message>
        <source>The default administrator cannot be made inactive.</source>
        <translation>O administrador padrão não pode ser desativado.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be made inactive.</source>
        <translation>O usuário conectado não pode ser desativado.</translation>
    </message>
    <message>
        <source>A backup cannot be written into the user administration folder %1 or a folder inside it. Choose another folder.</source>
        <translation>Não é possível gravar um backup na pasta de administração de usuários %1 nem em uma pasta dentro dela. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>This user name cannot be kept: %1
A name containing &quot;New User&quot; is only for a user being created.</source>
        <translation>Este nome de usuário não pode ser mantido: %1
Um nome que contém &quot;New User&quot; é apenas para um usuário em criação.</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds user administration files that would not be part of this backup (%2). Choose an empty folder.</source>
        <translation>Nada foi copiado: a pasta %1 contém arquivos da administração de usuários que não fariam parte deste backup (%2). Escolha uma pasta vazia.</translation>
    </message>
    <message>
        <source>The backup in %1 cannot be restored: %2</source>
        <translation>O backup em %1 não pode ser restaurado: %2</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>Nada foi copiado: %1</translation>
    </message>
    <message>
        <source>Nothing was backed up: the backup needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>Nada foi copiado: o backup precisa de %1 bytes e %2 tem %3 bytes livres.</translation>
    </message>
    <message>
        <source>Nothing was restored: the restore needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>Nada foi restaurado: a restauração precisa de %1 bytes e %2 tem %3 bytes livres.</translation>
    </message>
    <message>
        <source>The users file %1 is being changed by another program; nothing was saved. Try again.</source>
        <translation>O arquivo de usuários %1 está sendo alterado por outro programa; nada foi salvo. Tente novamente.</translation>
    </message>
    <message>
        <source>The user %1 was changed meanwhile in another window or on another computer, and nothing was saved. The list now shows the users file as it is: make the change again if it is still needed.</source>
        <translation>O usuário %1 foi alterado nesse meio-tempo em outra janela ou em outro computador, e nada foi salvo. A lista agora mostra o arquivo de usuários como ele está: faça a alteração novamente se ainda for necessária.</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1 is a link or not a file. Remove it or choose another folder.</source>
        <translation>Nada foi copiado: %1 é um link ou não é um arquivo. Remova-o ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 is a link, not a file.</source>
        <translation>Nada foi restaurado: %1 é um link, não um arquivo.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup cannot be read by this program, and nobody could log in after the restore.</source>
        <translation>Nada foi restaurado: o arquivo de usuários %1 no backup não pode ser lido por este programa, e ninguém poderia entrar após a restauração.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup holds no user who can log in.</source>
        <translation>Nada foi restaurado: o arquivo de usuários %1 no backup não contém nenhum usuário que possa entrar.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be changed; nothing was saved. Its lock file %2 cannot be used: %3.</source>
        <translation>O arquivo de usuários %1 não pode ser alterado; nada foi salvo. Seu arquivo de bloqueio %2 não pode ser usado: %3.</translation>
    </message>
    <message>
        <source>The users file %1 is a link to %2, which cannot be found. Nobody can log in until it is there again.</source>
        <translation>O arquivo de usuários %1 é um link para %2, que não foi encontrado. Ninguém pode entrar até que ele esteja lá de novo.</translation>
    </message>
    <message>
        <source>The audit trail cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>A trilha de auditoria não pode receber a linha desta execução, por isso nada é gravado no registrador: %1</translation>
    </message>
    <message>
        <source>The account of %1 is disabled or has expired: the password was not changed.</source>
        <translation>A conta de %1 está desativada ou expirou: a senha não foi alterada.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: the users file %1 is not in its folder, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>Não é possível gravar a trilha de auditoria: o arquivo de usuários %1 não está em sua pasta, como acontece quando a pasta de rede em que ele fica não está mais montada.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nova senha.
Digite a senha antiga e duas vezes a nova.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Senha antiga:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nova senha:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Login de usuário</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CalibrationHeader</name>
    <message>
        <source>Calibration write refused: point %1 of the table is out of range</source>
        <translation>Gravação da calibração recusada: o ponto %1 da tabela está fora da faixa</translation>
    </message>
    <message>
        <source>Calibration write refused: %1 is not a finite number</source>
        <translation>Gravação da calibração recusada: %1 não é um número finito</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration holds no coefficients for this logger</source>
        <translation>Gravação da calibração recusada: a calibração não contém coeficientes para este registrador</translation>
    </message>
</context>
<context>
    <name>CommandFile</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>O arquivo de memória %1 não está mais no registrador.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>Nenhuma pasta de registrador conhecida para o arquivo de comando.</translation>
    </message>
</context>
<context>
    <name>ConfiguredZone</name>
    <message>
        <source>The logger&apos;s clock could not be read.</source>
        <translation>Não foi possível ler o relógio do registrador.</translation>
    </message>
    <message>
        <source>The logger&apos;s clock is off by more than 2 seconds.</source>
        <translation>O relógio do registrador está defasado em mais de 2 segundos.</translation>
    </message>
</context>
<context>
    <name>Cq4Lcd</name>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>A gravação contém menos registros do que indica o cabeçalho.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>O arquivo de dados %1 é curto demais.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>O arquivo de dados %1 contém menos registros do que indica o cabeçalho.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>A gravação não tem intervalo de amostragem.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Não há mais viagens disponíveis.</translation>
    </message>
    <message>
        <source>No q4Lcd memory file on the volume %1.</source>
        <translation>Nenhum arquivo de memória q4Lcd no volume %1.</translation>
    </message>
    <message>
        <source>No q4Lcd volume is mounted.</source>
        <translation>Nenhum volume q4Lcd montado.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>O arquivo de memória %1 é curto demais.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>O arquivo de memória %1 contém menos registros do que indica o cabeçalho.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>A senha tem mais de 16 bytes.</translation>
    </message>
    <message>
        <source>%1 is not a q4Lcd data file.</source>
        <translation>%1 não é um arquivo de dados q4Lcd.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Novo arquivo...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Relatório de calibração</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaração de exatidão</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Relatório de qualidade</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>O cabeçalho do registrador não foi relido.</translation>
    </message>
</context>
<context>
    <name>Cq4LcdMu</name>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>A senha tem mais de 16 bytes.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>A gravação contém menos registros do que indica o cabeçalho.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>Não é possível gravar o arquivo de dados.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>O arquivo de dados %1 é curto demais.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>O arquivo de dados %1 contém menos registros do que indica o cabeçalho.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>A gravação não tem intervalo de amostragem.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Novo arquivo...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>página 2</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Não há mais viagens disponíveis.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>No q4LcdMu volume is mounted.</source>
        <translation>Nenhum volume q4LcdMu montado.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>O arquivo de memória %1 é curto demais.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>O arquivo de memória %1 contém menos registros do que indica o cabeçalho.</translation>
    </message>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Nenhum PDF de registrador pertence a %1.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>O cabeçalho do registrador não foi relido.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>O cabeçalho relido difere no byte %1.</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaração de exatidão</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Relatório de calibração</translation>
    </message>
</context>
<context>
    <name>Cq4Mu</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>O arquivo de memória %1 não está mais no registrador.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>Nenhuma pasta de registrador conhecida para o arquivo de comando.</translation>
    </message>
    <message>
        <source>The logger of %1 is no longer connected.</source>
        <translation>O registrador de %1 não está mais conectado.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>O cabeçalho do registrador não foi relido.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>O cabeçalho relido difere no byte %1.</translation>
    </message>
    <message>
        <source>%1 is not a q4Mu data file.</source>
        <translation>%1 não é um arquivo de dados q4Mu.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>A senha tem mais de 16 bytes.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>A gravação contém menos registros do que indica o cabeçalho.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>O arquivo de dados %1 é curto demais.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>O arquivo de dados %1 contém menos registros do que indica o cabeçalho.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>A gravação não tem intervalo de amostragem.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Novo arquivo...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>página 2</translation>
    </message>
    <message>
        <source>The PDF on the logger differs from the template written to it.</source>
        <translation>O PDF do registrador difere do modelo nele escrito.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaração de exatidão</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Relatório de calibração</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Relatório de qualidade</translation>
    </message>
    <message>
        <source>No q4Mu volume is mounted.</source>
        <translation>Nenhum volume q4Mu montado.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>O arquivo de memória %1 é curto demais.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>O arquivo de memória %1 contém menos registros do que indica o cabeçalho.</translation>
    </message>
</context>
<context>
    <name>CuTote</name>
    <message>
        <source>The logger&apos;s command folder %1 is not there.</source>
        <translation>A pasta de comandos %1 do registrador não existe.</translation>
    </message>
    <message>
        <source>No logger volume is known for the command file.</source>
        <translation>Nenhum volume de registrador conhecido para o arquivo de comando.</translation>
    </message>
    <message>
        <source>New uTote file...</source>
        <translation>Novo arquivo uTote...</translation>
    </message>
    <message>
        <source>%1 is not a uTote data file.</source>
        <translation>%1 não é um arquivo de dados uTote.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>A senha tem mais de 16 bytes.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its block says.</source>
        <translation>A gravação contém menos registros do que indica o seu bloco.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>Não é possível gravar o arquivo de dados.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>O arquivo de dados %1 é curto demais.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its block says.</source>
        <translation>O arquivo de dados %1 contém menos registros do que indica o seu bloco.</translation>
    </message>
    <message>
        <source>No uTote memory file on a mounted volume.</source>
        <translation>Nenhum arquivo de memória uTote em um volume montado.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>O arquivo de memória %1 é curto demais.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its block says.</source>
        <translation>O arquivo de memória %1 contém menos registros do que indica o seu bloco.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>O arquivo de memória %1 não está mais no registrador.</translation>
    </message>
    <message>
        <source>The block written to %1 does not read back.</source>
        <translation>O bloco gravado em %1 não pode ser relido.</translation>
    </message>
</context>
<context>
    <name>DataFileTrailer</name>
    <message>
        <source>The data file %1 is damaged: its record count does not match its records.</source>
        <translation>O arquivo de dados %1 está danificado: o número de registros não corresponde aos seus registros.</translation>
    </message>
    <message>
        <source>A data file keeps at most %1 annotations.</source>
        <translation>Um arquivo de dados guarda no máximo %1 anotações.</translation>
    </message>
</context>
<context>
    <name>DecimalKeys</name>
    <message>
        <source>Whole numbers only: the decimals are not taken.</source>
        <translation>Apenas números inteiros: as casas decimais não são aceitas.</translation>
    </message>
</context>
<context>
    <name>DeviceFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a link.</source>
        <translation>Não é possível ler %1: é um link.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>Não é possível ler %1: não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 bytes, more than the %3 bytes a file of this kind can hold.</source>
        <translation>Não é possível ler %1: contém %2 bytes, mais do que os %3 bytes que um arquivo deste tipo pode conter.</translation>
    </message>
    <message>
        <source>Cannot read %1: it ended after %2 of its %3 bytes.</source>
        <translation>Não é possível ler %1: terminou após %2 dos seus %3 bytes.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a link</source>
        <translation>Não é possível abrir %1: é um link</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file</source>
        <translation>Não é possível abrir %1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot flush %1: %2</source>
        <translation>Não é possível gravar %1 no disco: %2</translation>
    </message>
    <message>
        <source>Cannot close %1: %2</source>
        <translation>Não é possível fechar %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: another program has held it for more than %2 seconds.</source>
        <translation>Não é possível gravar %1: outro programa o retém há mais de %2 segundos.</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of %3 bytes were written.</source>
        <translation>Não é possível gravar %1: apenas %2 de %3 bytes foram gravados.</translation>
    </message>
</context>
<context>
    <name>HeaderWrite</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>O arquivo de memória %1 não está mais no registrador.</translation>
    </message>
    <message>
        <source>The header written to %1 does not read back.</source>
        <translation>O cabeçalho gravado em %1 não pode ser relido.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Nenhum PDF de registrador pertence a %1.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>O arquivo de memória %1 não está mais no registrador.</translation>
    </message>
    <message>
        <source>The PDF written to %1 does not read back.</source>
        <translation>O PDF gravado em %1 não pode ser relido.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Files automatic saving could not write, listed in %1:</source>
        <translation>Ficheiros que a gravação automática não conseguiu escrever, listados em %1:</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Janela principal</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Relatório de qualidade</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificado de calibração</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Atualizar datas de calibração</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Viagem atual</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Viagens máx. (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data de calib.:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Offset temp.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Próxima calibração:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset umid.</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>Nº resets</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuração / alarmes</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Muito alto</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Muito baixo</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Umid. int.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervalo de amostragem</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Parada automática</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Início manual com atraso</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Duração da gravação</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Início autom. por temp.</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Contínuo</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>com atraso</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Botão de parada ativo</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Reinício manual ativo</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED sob demanda</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD sempre ligado</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaração de exatidão</translation>
    </message>
    <message>
        <source>HRL Enable</source>
        <translation>HRL ativo</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Reset manual dos alarmes</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Incluir / editar texto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Reavaliação</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Aplicar a todos</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Salvar e atualizar dados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Sem confirmação</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Usuário / admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Sobrenome:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>A senha deve ter pelo menos 6 caracteres, com no mínimo 1 algarismo e 1 letra maiúscula.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Repita a senha:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Matrícula (1-99):</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Conta expira em:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Senha expira (dias):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Nível de acesso:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Visualizador</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Ativo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Após a expiração da senha, a conta pode ser desbloqueada por:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Trilha de auditoria</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tempo até o logout (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Incluir mensagem na trilha de auditoria</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produção</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Produção em série</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Pasta de produção</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo aparelho:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Leitor de código de barras ativo</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Parar registrador</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Salvar VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salvar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salvar CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvar PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Salvar PDF do registrador</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salvar JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Verificar versão firm.</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Mais recente</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Nº reg. mín.</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Verificar nº resets</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Ler sensor (mín./máx., T/U)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Verificar data e hora &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Desligar o registrador</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Apagar calibração</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Calibração do servidor</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Incr. nº desc.</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Posição cal.</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Col.:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Linha:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Nív.:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Verificação dupla</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verificar histórico</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configurar o registrador</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Ajuste ativo</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Pontos de calibração (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Apag.</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Ler, gravar &amp; configurar</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>Nº pontos:</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidade</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informações de calibração</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Relatório PDF</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Iniciar a calibração</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincr.</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Sincronizar traços de referência e do registrador</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1ª</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Primeira calibração</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Como encontrado</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Como deixado</translation>
    </message>
    <message>
        <source>Log.Path:</source>
        <translation>Pasta reg.:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Arq. ref. T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Arq. ref. U:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Pasta PDF:</translation>
    </message>
    <message>
        <source>Pol.Deg.</source>
        <translation>Grau pol.</translation>
    </message>
    <message>
        <source>Polynomial regression degree (nb. points - 1 = exact interpolation)</source>
        <translation>Grau da regressão polinomial (nº de pontos - 1 = interpolação exata)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automatically fit each logger with the degree giving the lowest LOOCV (the spinbox is then the fallback)</source>
        <translation>Ajustar automaticamente cada registrador com o grau que dá o menor LOOCV (o valor do campo fica como reserva)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajust.</translation>
    </message>
    <message>
        <source>Compare polynomial degrees on the current calibration data</source>
        <translation>Comparar graus polinomiais nos dados de calibração atuais</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verif.</translation>
    </message>
    <message>
        <source>Silently verify the calibration of every logger in the list and show a report</source>
        <translation>Verificar sem avisos a calibração de cada registrador da lista e mostrar um relatório</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Estab. ±(°C):</translation>
    </message>
    <message>
        <source>#Pts/Deg/Check:</source>
        <translation>Pts/grau/verif.:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Exatidão +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Umid. Tmin/tMax</translation>
    </message>
    <message>
        <source>Valid.Range(°C)</source>
        <translation>Faixa válida (°C)</translation>
    </message>
    <message>
        <source>Declared calibration range (degC). When Low &lt; High it replaces the logger&apos;s rated range in the Verify coverage check (clamped to the rated range). Leave 0/0 to use the rated range.</source>
        <translation>Faixa de calibração declarada (°C). Quando baixo &lt; alto, substitui a faixa nominal do registrador na verificação de cobertura (limitada à faixa nominal). Deixe 0/0 para usar a faixa nominal.</translation>
    </message>
    <message>
        <source>Declared range low limit (degC), e.g. -30</source>
        <translation>Limite inferior da faixa declarada (°C), p. ex. -30</translation>
    </message>
    <message>
        <source>Declared range high limit (degC), e.g. 120</source>
        <translation>Limite superior da faixa declarada (°C), p. ex. 120</translation>
    </message>
    <message>
        <source>Fill both fields with the current logger&apos;s rated range</source>
        <translation>Preencher os dois campos com a faixa nominal do registrador atual</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Padr.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Tabela de consulta da câmara</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Posição de referência</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Colocar o registrador no modo administrador.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Colocar o registrador no modo usuário.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Reconecte o registrador para atualizar os dados.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Mesclar</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Pasta temp.:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Pasta umid.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Pasta final:</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventário</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Sincr. hora</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Criar PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Verificar atualização</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Criar declaração</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Salvar tudo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Nº série:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Da config.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Declaração por série</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Declaração a partir de VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Declaração por lote</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Relatório térmico</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Verificar CSV</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Ler CMD.TXT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Refresh VXL</source>
        <translation>Atualizar VXL</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Sincr. RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Registradores / arquivos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nº série</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Modo recuperação</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Reavaliar</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>depuração</translation>
    </message>
    <message>
        <source>Create new q4Lcd file</source>
        <translation>Criar arquivo q4Lcd</translation>
    </message>
    <message>
        <source>Create new q5 file</source>
        <translation>Criar arquivo q5</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Carregar modelo</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Salvar texto</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Salvar arquivo de texto</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Salvar Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Salvar arquivo Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Salvar arquivo PDF</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>Fechar este arquivo</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Fechar todos os arquivos</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programar registrador</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Relatório de calibração</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obter datas de calibração</translation>
    </message>
    <message>
        <source>Create new q4 file</source>
        <translation>Criar arquivo q4</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Ativar todos os ajustes de calibração</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Redefinir todos os ajustes de calibração</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Ativar todas as primeiras calibrações</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Redefinir todas as primeiras calibrações</translation>
    </message>
    <message>
        <source>PexaSu</source>
        <translation>PexaSu</translation>
    </message>
    <message>
        <source>PexaMu</source>
        <translation>PexaMu</translation>
    </message>
    <message>
        <source>jCase11</source>
        <translation>jCase11</translation>
    </message>
    <message>
        <source>jCase36</source>
        <translation>jCase36</translation>
    </message>
    <message>
        <source>Get Calibration from Cloud</source>
        <translation>Calibração da nuvem</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Abrir arquivo de calibração</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Aba de produção</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Exportar série para Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Exportar série para texto</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Exportar série para PDF</translation>
    </message>
    <message>
        <source>PexaMuTH</source>
        <translation>PexaMuTH</translation>
    </message>
    <message>
        <source>PexaR</source>
        <translation>PexaR</translation>
    </message>
    <message>
        <source>PexaRTH</source>
        <translation>PexaRTH</translation>
    </message>
    <message>
        <source>User / Admin Backup</source>
        <translation>Backup de usuários / admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Restaurar usuários / admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Sair da conta</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Ativar todos &quot;como encontrado&quot;</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Redefinir todos &quot;como encontrado&quot;</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Ativar todos &quot;como deixado&quot;</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Redefinir todos &quot;como deixado&quot;</translation>
    </message>
    <message>
        <source>PexaRE</source>
        <translation>PexaRE</translation>
    </message>
    <message>
        <source>v4AduRiZ RTD</source>
        <translation>v4AduRiZ RTD</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir arquivo</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>O modelo escolhido não corresponde ao dispositivo atual: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória usada:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source> for Dalvier Canada</source>
        <translation> para Dalvier Canada</translation>
    </message>
    <message>
        <source> for Tarrow</source>
        <translation> para Tarrow</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Pronto, desconecte o registrador: </translation>
    </message>
    <message>
        <source>This will configure the logger.<byte value="xd"/>All data in the logger&apos;s memory will be erased do you want to proceed?</source>
        <translation>O registrador será configurado.<byte value="xd"/>Todos os dados da memória dele serão apagados. Deseja continuar?</translation>
    </message>
    <message>
        <source>The preferences were not changed: the user who opened them is no longer logged in.</source>
        <translation>As preferências não foram alteradas: o usuário que as abriu não está mais conectado.</translation>
    </message>
    <message>
        <source>The logger&apos;s password has not been given.</source>
        <translation>A senha do registrador não foi informada.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail: %1</source>
        <translation>Não registrado na trilha de auditoria: %1</translation>
    </message>
    <message>
        <source>The audit trail file %1 could not be written: this action is not recorded.
%2</source>
        <translation>Não foi possível gravar o arquivo da trilha de auditoria %1: esta ação não foi registrada.
%2</translation>
    </message>
    <message>
        <source>the id must be 1 to 16 letters, digits or &quot;-&quot;.</source>
        <translation>o ID deve ter de 1 a 16 letras, algarismos ou &quot;-&quot;.</translation>
    </message>
    <message>
        <source>Calibration dates not asked for: </source>
        <translation>Datas de calibração não solicitadas: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Obter datas de calibração: </translation>
    </message>
    <message>
        <source>Calibration dates not sent: </source>
        <translation>Datas de calibração não enviadas: </translation>
    </message>
    <message>
        <source>Calibration file not asked for: </source>
        <translation>Arquivo de calibração não solicitado: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Abrir arquivos de calibração</translation>
    </message>
    <message>
        <source>Calibration Files (*.ini)</source>
        <translation>Arquivos de calibração (*.ini)</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Os novos coeficientes de calibração serão transferidos para o registrador na próxima configuração.</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Registrador de dados</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Obter arquivo de calibração do servidor: </translation>
    </message>
    <message>
        <source>Calibration write refused: integrity check failed</source>
        <translation>Gravação da calibração recusada: falha na verificação de integridade</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration is that of %1, not of this logger&apos;s %2</source>
        <translation>Gravação da calibração recusada: a calibração é de %1, não de %2 deste registrador</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration file was read for another kind of model; open it again with this logger current</source>
        <translation>Gravação da calibração recusada: o arquivo de calibração foi lido para outro tipo de modelo; abra-o novamente com este registrador selecionado</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Gravar calibração no registrador: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Apagar calibração do registrador: </translation>
    </message>
    <message>
        <source>Calibration file not read: %1</source>
        <translation>Arquivo de calibração não lido: %1</translation>
    </message>
    <message>
        <source>Calibration file not saved: %1</source>
        <translation>Arquivo de calibração não salvo: %1</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Abrir arquivo de calibração de referência</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Pasta de calibração dos registradores</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Pasta dos relatórios de calibração PDF</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Relatório de calibração autom.: parado!</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Ajustar zoom à tela</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Redefinir zoom</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 não foi gravado.</translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Atenção: você escolheu opções de início que podem ocorrer depois da hora de parada automática, que encerra a gravação.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>Uma configuração de registrador está em andamento.</translation>
    </message>
    <message>
        <source>A firmware update is running.</source>
        <translation>Está em curso uma atualização de firmware.</translation>
    </message>
    <message>
        <source>Please wait: %1 is not finished yet.</source>
        <translation>Aguarde: %1 ainda não terminou.</translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Falha na verificação, registrador: </translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>A senha tem mais de 16 bytes.</translation>
    </message>
    <message>
        <source>The sampling rate is 0: set it before configuring the logger.</source>
        <translation>O intervalo de amostragem é 0: defina-o antes de configurar o registrador.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>A hora de início automático já passou.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>A hora de parada automática já passou.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configurar registrador: </translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Verificando registrador: </translation>
    </message>
    <message>
        <source>The logger template could not be written: </source>
        <translation>Não foi possível gravar o modelo do registrador: </translation>
    </message>
    <message>
        <source>The logger template could not be written to the logger: </source>
        <translation>Não foi possível gravar o modelo no registrador: </translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger: </source>
        <translation>Não foi possível gravar o comando de relógio no registrador: </translation>
    </message>
    <message>
        <source>File not opened: </source>
        <translation>Arquivo não aberto: </translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>não é um arquivo de dados de um registrador conhecido</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>o arquivo está danificado</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Esta pasta base não existe: </translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 não foi gravado: %2</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Salvo:</translation>
    </message>
    <message>
        <source>The report table holds no rows of this logger.</source>
        <translation>A tabela do relatório não contém linhas deste registrador.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Salvar arquivo como...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Arquivos de texto (*.txt);;Arquivos Excel (*.csv);;Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copiar gráfico para a área de transferência.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Pasta base</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir arquivo de modelo</translation>
    </message>
    <message>
        <source>%1 (*%2);;</source>
        <translation>%1 (*%2);;</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vxf)</source>
        <translation>%1 (*.hex);;%2 (*.vxf)</translation>
    </message>
    <message>
        <source>The report stop must come after the report start: %1</source>
        <translation>O fim do relatório deve vir depois do início: %1</translation>
    </message>
    <message>
        <source>The graph shows no record of this recording.</source>
        <translation>O gráfico não mostra nenhum registro desta gravação.</translation>
    </message>
    <message>
        <source>The recording could not be read again: %1</source>
        <translation>Não foi possível reler a gravação: %1</translation>
    </message>
    <message>
        <source>A logger&apos;s own volume is not written: %1</source>
        <translation>O volume próprio de um registrador não é gravado: %1</translation>
    </message>
    <message>
        <source>The range is longer than the recording of: %1</source>
        <translation>A faixa é maior que a gravação de: %1</translation>
    </message>
    <message>
        <source>The text stays with %1 until it is saved.</source>
        <translation>O texto fica associado a %1 até ser salvo.</translation>
    </message>
    <message>
        <source>The newest firmware could not be had from the update server.</source>
        <translation>Não foi possível obter o firmware mais recente do servidor de atualização.</translation>
    </message>
    <message>
        <source> - not recorded in the audit trail</source>
        <translation> - não registrado na trilha de auditoria</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Calibration not written: the logger changed while its calibration was fetched.</source>
        <translation>Calibração não gravada: o registrador mudou enquanto sua calibração era obtida.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Usuário: %3 (nº %4)</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Atenção!

Senha incorreta, tente novamente...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Este nome de usuário já existe: </translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Não foi possível salvar as configurações.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Tempo até o logout alterado: %1 min</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Pasta de destino do backup</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Backup concluído.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Sucesso</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Falha no backup.
Erro</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Pasta de restauração</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Falha na restauração.
Erro</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Restauração concluída.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Sucesso
Reinicie o aplicativo...</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>start of the reassessment range</comment>
        <translation>Início</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>end of the reassessment range</comment>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Reavaliação: %1/%2</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Parado, pronto para reiniciar</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>Atraso de início em curso</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitorando</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (arquivo)</translation>
    </message>
    <message>
        <source>The logged-in user has no right for this action.</source>
        <translation>O usuário conectado não tem permissão para esta ação.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Falha na configuração, registrador: </translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Falha na configuração: </translation>
    </message>
    <message>
        <source>The maker&apos;s web site cannot be reached. Check the connection to the internet, then try again.</source>
        <translation>Não é possível acessar o site do fabricante. Verifique a conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Nothing will be written into the logger.</source>
        <translation>Nada será gravado no registrador.</translation>
    </message>
    <message>
        <source>The configuration tab does not show %1: nothing was written.</source>
        <translation>A aba de configuração não mostra %1: nada foi gravado.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 cannot be kept at the sampling rate %2: type a shorter one. Nothing was written.</source>
        <translation>Um atraso ou total de alarme de %1 não pode ser mantido com a taxa de amostragem %2: digite um mais curto. Nada foi gravado.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 is longer than the logger keeps at the sampling rate %2 (at most %3). Nothing was written.</source>
        <translation>Um atraso ou total de alarme de %1 é maior do que o registrador mantém com a taxa de amostragem %2 (no máximo %3). Nada foi gravado.</translation>
    </message>
    <message>
        <source>The start delay of %1 is longer than the editor holds: type a shorter one. Nothing was written.</source>
        <translation>O atraso de início de %1 é maior do que o campo comporta: digite um mais curto. Nada foi gravado.</translation>
    </message>
    <message>
        <source>%1 holds no http or https address.</source>
        <translation>%1 não contém nenhum endereço http ou https.</translation>
    </message>
    <message>
        <source>The home page address was not used: %1</source>
        <translation>O endereço da página inicial não foi usado: %1</translation>
    </message>
    <message>
        <source>The settings were not read; the program uses the default settings: %1</source>
        <translation>As configurações não foram lidas; o programa usa as configurações padrão: %1</translation>
    </message>
    <message>
        <source>%1 lies in the users folder %2, which only user administration writes.</source>
        <translation>%1 está na pasta de usuários %2, na qual somente a administração de usuários grava.</translation>
    </message>
    <message>
        <source>%1 leads through a link into the users folder %2, which only user administration writes.</source>
        <translation>%1 leva por meio de um link à pasta de usuários %2, na qual somente a administração de usuários grava.</translation>
    </message>
    <message>
        <source>%1 cannot be used: its links form a loop or a chain too long to follow.</source>
        <translation>%1 não pode ser usado: seus links formam um laço ou uma cadeia longa demais para ser seguida.</translation>
    </message>
    <message>
        <source>%1 cannot be used: the link %2 on its way cannot be read.</source>
        <translation>%1 não pode ser usado: o link %2 no caminho não pode ser lido.</translation>
    </message>
    <message>
        <source> - the readings keep their recorded interval</source>
        <translation> - as leituras mantêm o seu intervalo de amostragem registrado</translation>
    </message>
    <message>
        <source>%1 lies in no folder for files: choose the home folder in the preferences.</source>
        <translation>%1 não está em nenhuma pasta de arquivos: escolha a pasta base nas preferências.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Não foi possível salvar as configurações: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 on its way is a link, not a folder</source>
        <translation>Não é possível gravar %1: a pasta %2 no caminho é um link, não uma pasta</translation>
    </message>
    <message>
        <source>The profile %1 is no longer in the settings: it was removed in another window. Nothing was changed.</source>
        <translation>O perfil %1 não está mais nas configurações: foi removido em outra janela. Nada foi alterado.</translation>
    </message>
    <message>
        <source>%1 was not written: only a name ending in .vxl, .txt, .csv or .pdf is saved.</source>
        <translation>%1 não foi gravado: só é salvo um nome terminado em .vxl, .txt, .csv ou .pdf.</translation>
    </message>
    <message>
        <source>only a logger data file ending in .vxl is opened</source>
        <translation>só é aberto um arquivo de dados de registrador terminado em .vxl</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not received from the server: %2</source>
        <translation>Datas de calibração de %1 não recebidas do servidor: %2</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not taken from the server&apos;s answer: the logger was not configured.</source>
        <translation>Datas de calibração de %1 não obtidas da resposta do servidor: o registrador não foi configurado.</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not sent to the server: %2</source>
        <translation>Datas de calibração de %1 não enviadas ao servidor: %2</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Tamanho máximo da senha: 16 caracteres</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>é um pipe nomeado (FIFO), não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um socket, não um arquivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>é um link, não um arquivo</translation>
    </message>
    <message>
        <source>%1; the new file is there all the same, though the disk did not confirm it</source>
        <translation>%1; o novo arquivo está lá mesmo assim, embora o disco não o tenha confirmado</translation>
    </message>
</context>
<context>
    <name>SavedRecording</name>
    <message>
        <source>the file there holds another recording, which is kept</source>
        <translation>o arquivo existente contém outra gravação, que é mantida</translation>
    </message>
    <message>
        <source>%1 beside it may be another logger&apos;s, and is kept</source>
        <translation>%1 ao lado pode ser de outro registrador e é mantido</translation>
    </message>
    <message>
        <source>the file there may be another logger&apos;s, and is kept</source>
        <translation>o arquivo existente pode ser de outro registrador e é mantido</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>Não é possível criar o arquivo de bloqueio %1: %2</translation>
    </message>
    <message>
        <source>The file reads back otherwise than it was written.</source>
        <translation>O arquivo relido difere do que foi gravado.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Input/output error</source>
        <translation>Erro de entrada/saída</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Não há espaço livre no dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cota de disco excedida</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Não é uma pasta</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de arquivo muito longo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Níveis demais de links simbólicos</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo grande demais</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Referência de arquivo obsoleta</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Nenhum bloqueio disponível</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Dispositivo ou endereço inexistente</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Dispositivo inexistente</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo ou recurso ocupado</translation>
    </message>
</context>
<context>
    <name>TabFill</name>
    <message>
        <source>Memory Used:</source>
        <translation>Memória usada:</translation>
    </message>
</context>
<context>
    <name>UnfinishedWrite</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1.</source>
        <translation>Não é possível bloquear %1.</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Não é possível bloquear %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
</context>
</TS>
