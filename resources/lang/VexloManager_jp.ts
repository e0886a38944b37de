<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>会社名</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>アプリ名</translation>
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
&lt;p&gt;&lt;b&gt;1.26.14&lt;/b&gt; - ページごとの環境設定ダイアログ（プロファイルと設定交換ファイル付き）、ハッシュ化した管理者パスワードで保護された一括設定用テンプレートボタン、バージョン情報。&lt;br /&gt;
&lt;b&gt;1.26.13&lt;/b&gt; - q4Mu と Q5 ロガー: 読み取り、デコード、データファイル、設定タブ。&lt;br /&gt;
&lt;b&gt;1.26.12&lt;/b&gt; - q4Lcd ロガー: 設定、パスワードと表示の設定、書き込みと検証。&lt;br /&gt;
&lt;b&gt;1.26.11&lt;/b&gt; - ハッシュ化パスワードによるユーザー管理と監査証跡。&lt;br /&gt;
&lt;b&gt;1.26.10&lt;/b&gt; - メインウィンドウ、ロガーツリー、ステータスパネル、自動保存。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>by the VexloManager developers</source>
        <translation>VexloManager 開発チーム</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
</context>
<context>
    <name>CConfigureSequence</name>
    <message>
        <source>The logger was removed.</source>
        <translation>ロガーが取り外されました。</translation>
    </message>
    <message>
        <source>This record is a document, not a plugged logger.</source>
        <translation>この項目はドキュメントであり、接続中のロガーではありません。</translation>
    </message>
    <message>
        <source>The header read back differs.</source>
        <translation>読み戻したヘッダーが一致しません。</translation>
    </message>
    <message>
        <source>The PDF on the logger differs.</source>
        <translation>ロガー上の PDF が一致しません。</translation>
    </message>
    <message>
        <source>The logger clock was not set.</source>
        <translation>ロガーの時計が設定されていません。</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>ロガーの設定を実行中です。</translation>
    </message>
    <message>
        <source>This logger cannot be configured by this program.</source>
        <translation>このロガーは本プログラムでは設定できません。</translation>
    </message>
    <message>
        <source>The logger could not be written.</source>
        <translation>ロガーに書き込めませんでした。</translation>
    </message>
    <message>
        <source>The logger&apos;s memory file is no longer there.</source>
        <translation>ロガーのメモリファイルがなくなっています。</translation>
    </message>
    <message>
        <source>No logger-side PDF template can be drawn for this logger.</source>
        <translation>このロガー用のロガー側 PDF テンプレートを作成できません。</translation>
    </message>
    <message>
        <source>The logger holds &quot;%1&quot; where &quot;%2&quot; was asked for.</source>
        <translation>ロガーには要求された「%2」ではなく「%1」が保存されています。</translation>
    </message>
    <message>
        <source>The run could not be recorded before writing the logger: %1</source>
        <translation>ロガーに書き込む前に実行を記録できませんでした: %1</translation>
    </message>
    <message>
        <source>Nothing was sent to the logger: its state could not be read, or it changed meanwhile.</source>
        <translation>ロガーには何も送信されませんでした: 状態を読み取れなかったか、その間に変化しました。</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>サーバーがステータス %1 を返しました。</translation>
    </message>
    <message>
        <source>The server sent more than %1 bytes: the transfer was stopped.</source>
        <translation>サーバーが %1 バイトを超えて送信したため、転送を中止しました。</translation>
    </message>
    <message>
        <source>The server sent nothing for %1 s.</source>
        <translation>サーバーから %1 秒間何も送信されませんでした。</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1 s: the transfer was stopped.</source>
        <translation>サーバーは %1 秒以内に応答を完了しませんでした: 転送を停止しました。</translation>
    </message>
    <message>
        <source>The server&apos;s answer broke off after %1 bytes.</source>
        <translation>サーバーの応答が %1 バイトで途切れました。</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Nothing to write to %1</source>
        <translation>%1 に書き込むものがありません</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>No settings or no file name given.</source>
        <translation>設定またはファイル名が指定されていません。</translation>
    </message>
    <message>
        <source>There are no settings to export.</source>
        <translation>エクスポートする設定がありません。</translation>
    </message>
    <message>
        <source>The file is not a settings file.</source>
        <translation>このファイルは設定ファイルではありません。</translation>
    </message>
    <message>
        <source>The file holds no settings.</source>
        <translation>このファイルには設定がありません。</translation>
    </message>
    <message>
        <source>Cannot write the settings to %1.</source>
        <translation>設定を %1 に書き込めません。</translation>
    </message>
    <message>
        <source>No setting is named %1.</source>
        <translation>%1 という名前の設定はありません。</translation>
    </message>
    <message>
        <source>No folder is set for calibration files.</source>
        <translation>校正ファイル用のフォルダーが設定されていません。</translation>
    </message>
    <message>
        <source>The calibration file could not be written: %1</source>
        <translation>校正ファイルを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>This is no calibration file: %1</source>
        <translation>校正ファイルではありません: %1</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2 is not a finite number</source>
        <translation>校正ファイル %1 は拒否されました: %2 は有限の数値ではありません</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ほか %2 件</translation>
    </message>
    <message>
        <source>The file names no program version (Settings/appVersion): it holds no settings this program reads.</source>
        <translation>ファイルにプログラムのバージョン (Settings/appVersion) が記載されていません。このプログラムが読み込む設定は含まれていません。</translation>
    </message>
    <message>
        <source>The file holds %1 profiles; the program keeps at most %2.</source>
        <translation>ファイルには %1 個のプロファイルがありますが、プログラムが保持できるのは最大 %2 個です。</translation>
    </message>
    <message>
        <source>The file holds no setting this program reads.</source>
        <translation>ファイルには、このプログラムが読み込む設定が含まれていません。</translation>
    </message>
    <message>
        <source>The imported settings would take %1 KB, more than the %2 KB the settings file holds.</source>
        <translation>インポートした設定は %1 KB になり、設定ファイルに収まる %2 KB を超えます。</translation>
    </message>
    <message>
        <source>Not taken, a value of the wrong type; their values here are kept: %1.</source>
        <translation>型が正しくない値のため取り込みませんでした。現在の値を保持します: %1。</translation>
    </message>
    <message>
        <source>Not settings of this program, left out: %1.</source>
        <translation>このプログラムの設定ではないため、除外しました: %1。</translation>
    </message>
    <message>
        <source>Not in the file, their values here are kept: %1.</source>
        <translation>ファイルにないため、現在の値を保持します: %1。</translation>
    </message>
    <message>
        <source>The settings hold %1 profiles; the program keeps the first %2, and the next save of the settings keeps only those.</source>
        <translation>設定には %1 個のプロファイルがあります。プログラムは最初の %2 個を保持し、次回設定を保存するとそれらだけが保存されます。</translation>
    </message>
    <message>
        <source>The settings file %1 was cut short; nothing is written to it until the settings are saved whole.</source>
        <translation>設定ファイル %1 は途中で切れています。設定全体が保存されるまで、このファイルには何も書き込みません。</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>ロガータイプ:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>現在のファームウェアバージョン:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>新しいファームウェアファイル:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>新しいファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>ファームウェア確認</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>ファームウェアアップグレード... %1 %2</translation>
    </message>
    <message>
        <source>The firmware version cannot be read from this file.</source>
        <translation>このファイルからファームウェアバージョンを読み取れません。</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vxf)</source>
        <translation>%1 (*.hex);;%2 (*.vxf)</translation>
    </message>
    <message>
        <source>Update server not reachable: no answer (network blocked?)</source>
        <translation>更新サーバーに接続できません: 応答なし (ネットワークがブロックされている?)</translation>
    </message>
    <message>
        <source>Upgrade failed: </source>
        <translation>アップグレード失敗: </translation>
    </message>
    <message>
        <source>The logger&apos;s settings are kept in %1</source>
        <translation>ロガーの設定は %1 に保存されています</translation>
    </message>
    <message>
        <source>the dialog was closed during the update.</source>
        <translation>更新中にダイアログが閉じられました。</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>ロガーの再起動を待っています...</translation>
    </message>
    <message>
        <source>the logger did not restart for the upgrade.</source>
        <translation>ロガーがアップグレードのために再起動しませんでした。</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>ファームウェアアップグレードの準備</translation>
    </message>
    <message>
        <source>the logger did not come back for the upgrade.</source>
        <translation>ロガーがアップグレードモードで再接続されませんでした。</translation>
    </message>
    <message>
        <source>the logger did not restart after the upload.</source>
        <translation>アップロード後にロガーが再起動しませんでした。</translation>
    </message>
    <message>
        <source>this logger takes no firmware update.</source>
        <translation>このロガーはファームウェア更新に対応していません。</translation>
    </message>
    <message>
        <source>the logger is not connected.</source>
        <translation>ロガーが接続されていません。</translation>
    </message>
    <message>
        <source>the firmware version cannot be read from the file.</source>
        <translation>ファイルからファームウェアバージョンを読み取れません。</translation>
    </message>
    <message>
        <source>the logger&apos;s settings could not be saved to %1.</source>
        <translation>ロガーの設定を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>ファームウェアのアップロード</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>ロガーの再起動</translation>
    </message>
    <message>
        <source>the logger was disconnected.</source>
        <translation>ロガーの接続が切れました。</translation>
    </message>
    <message>
        <source>the upgrade request could not be written to the logger.</source>
        <translation>アップグレード要求をロガーに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>ファームウェアをアップロード中...</translation>
    </message>
    <message>
        <source>the HEX file could not be converted.</source>
        <translation>HEX ファイルを変換できませんでした。</translation>
    </message>
    <message>
        <source>the logger&apos;s clock could not be set.</source>
        <translation>ロガーの時計を設定できませんでした。</translation>
    </message>
    <message>
        <source>the firmware could not be written to the logger.</source>
        <translation>ファームウェアをロガーに書き込めませんでした。</translation>
    </message>
    <message>
        <source>the logger did not come back after the upload.</source>
        <translation>アップロード後にロガーが再接続されませんでした。</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>ロガーを再設定中...</translation>
    </message>
    <message>
        <source>the saved settings could not be loaded.</source>
        <translation>保存した設定を読み込めませんでした。</translation>
    </message>
    <message>
        <source>there is no main window to write the configuration from.</source>
        <translation>設定の書き込み元となるメインウィンドウがありません。</translation>
    </message>
    <message>
        <source>the configuration could not be written back to the logger.</source>
        <translation>設定をロガーに書き戻せませんでした。</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>アップグレード完了...</translation>
    </message>
    <message>
        <source>Contacting the update server...</source>
        <translation>更新サーバーに接続中...</translation>
    </message>
    <message>
        <source>No online firmware available for this device / revision</source>
        <translation>このデバイス / リビジョン用のオンラインファームウェアはありません</translation>
    </message>
    <message>
        <source>Update server not reachable: no network access, or blocked by a firewall/proxy</source>
        <translation>更新サーバーに接続できません: ネットワークに接続されていないか、ファイアウォール / プロキシでブロックされています</translation>
    </message>
    <message>
        <source>Server OK, latest firmware: %1 - downloading...</source>
        <translation>サーバー OK、最新ファームウェア: %1 - ダウンロード中...</translation>
    </message>
    <message>
        <source>Update server blocked: unexpected reply (company proxy or captive portal?)</source>
        <translation>更新サーバーがブロックされています: 予期しない応答 (社内プロキシまたはキャプティブポータル?)</translation>
    </message>
    <message>
        <source>Firmware downloaded: %1</source>
        <translation>ファームウェアをダウンロードしました: %1</translation>
    </message>
    <message>
        <source>the main window did not show the restored settings.</source>
        <translation>メインウィンドウに復元した設定が表示されませんでした。</translation>
    </message>
    <message>
        <source>another logger was made current before the settings were written back.</source>
        <translation>設定を書き戻す前に、別のロガーが現在のロガーになりました。</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>このファームウェアファイルは別のロガーファミリー用です。</translation>
    </message>
    <message>
        <source>The firmware file cannot be changed while the update runs.</source>
        <translation>アップデート中はファームウェアファイルを変更できません。</translation>
    </message>
    <message>
        <source>the logger came back on firmware %1, not %2.</source>
        <translation>ロガーはファームウェア %2 ではなく %1 で戻りました。</translation>
    </message>
    <message>
        <source>The firmware file changed after it was chosen: it now holds %1, not %2.</source>
        <translation>ファームウェアファイルは選択後に変更されました: 現在の内容は %2 ではなく %1 です。</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>正しいローカルのタイムゾーンを選択してください。</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>タイムゾーンを変更するには「環境設定」を開いてください</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD メニュー</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>現在値</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># レコード</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日付 / 時刻</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>開始 / 停止</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD オプション</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>アラーム表示</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>温度/湿度 交互表示</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>湿度大 / 温度小</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>温度表示/30秒</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF 範囲</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>フル</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>最大 / 最小を設定</translation>
    </message>
    <message>
        <source>The logger holds the maximum %1 and the minimum %2, which the sensor&apos;s range %3 to %4 does not hold as a range: the boxes show the range that OK writes.</source>
        <translation>ロガーに保存されている最大値 %1 と最小値 %2 は、センサー範囲 %3～%4 の有効な範囲ではありません。ボックスには OK で書き込まれる範囲が表示されています。</translation>
    </message>
</context>
<context>
    <name>CLoggerDriver</name>
    <message>
        <source>The logger at %1 is no longer the one read.</source>
        <translation>%1 のロガーは、読み取ったロガーではなくなりました。</translation>
    </message>
    <message>
        <source>The logger gave no live readout in %1.</source>
        <translation>ロガーは %1 にライブ読み取り値を返しませんでした。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>This logger family has no data file.</source>
        <translation>このロガーファミリーにはデータファイルがありません。</translation>
    </message>
    <message>
        <source>This logger family has no logger-side PDF.</source>
        <translation>このロガーファミリーにはロガー側 PDF がありません。</translation>
    </message>
    <message>
        <source>This logger family cannot be configured.</source>
        <translation>このロガーファミリーは設定できません。</translation>
    </message>
    <message>
        <source>This logger family takes no commands.</source>
        <translation>このロガーファミリーはコマンドを受け付けません。</translation>
    </message>
    <message>
        <source>This logger takes no firmware update.</source>
        <translation>このロガーはファームウェア更新に対応していません。</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 is no longer there.</source>
        <translation>ロガーのファイル %1 がなくなっています。</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 does not hold the firmware written to it.</source>
        <translation>ロガーのファイル %1 に、書き込んだファームウェアが入っていません。</translation>
    </message>
    <message>
        <source>The firmware image is a %1 image; this logger takes the %2 image.</source>
        <translation>ファームウェアイメージは %1 イメージですが、このロガーには %2 イメージが必要です。</translation>
    </message>
    <message>
        <source>The firmware image holds %1 bytes; the %2 image this logger takes holds %3.</source>
        <translation>ファームウェアイメージは %1 バイトですが、このロガーに必要な %2 イメージは %3 バイトです。</translation>
    </message>
    <message>
        <source>%1 is no &quot;.hex&quot; firmware file.</source>
        <translation>%1 は「.hex」ファームウェアファイルではありません。</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be opened.</source>
        <translation>ファームウェアファイル %1 を開けません。</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be opened.</source>
        <translation>ファームウェアイメージ %1 を開けません。</translation>
    </message>
    <message>
        <source>The check sum at 0x%1 of the firmware image does not match its bytes.</source>
        <translation>ファームウェアイメージの 0x%1 にあるチェックサムがデータと一致しません。</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its major number is 0.</source>
        <translation>ファームウェアイメージにバージョンがありません: メジャー番号が 0 です。</translation>
    </message>
    <message>
        <source>The logger offers no &quot;.TXT&quot; file beside %1 to take the firmware.</source>
        <translation>ロガーの %1 と同じ場所に、ファームウェアを受け取る「.TXT」ファイルがありません。</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file is no Intel HEX record.</source>
        <translation>ファームウェアファイルの %1 行目は Intel HEX レコードではありません。</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file fails its record check.</source>
        <translation>ファームウェアファイルの %1 行目のレコードのチェックサムが一致しません。</translation>
    </message>
    <message>
        <source>The firmware file does not close with the end record &quot;:00000001FF&quot;.</source>
        <translation>ファームウェアファイルが終了レコード「:00000001FF」で終わっていません。</translation>
    </message>
    <message>
        <source>Cannot open the logger template %1.</source>
        <translation>ロガーテンプレート %1 を開けません。</translation>
    </message>
    <message>
        <source>The logger template is too large for the logger&apos;s field table.</source>
        <translation>ロガーテンプレートが大きすぎて、ロガーのフィールドテーブルに収まりません。</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1.</source>
        <translation>ロガーテンプレートにフィールド %1 がありません。</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1 on %2.</source>
        <translation>ロガーテンプレートの %2 にフィールド %1 がありません。</translation>
    </message>
    <message>
        <source>The field %1 of the logger template has no width.</source>
        <translation>ロガーテンプレートのフィールド %1 に幅がありません。</translation>
    </message>
    <message>
        <source>sample curve</source>
        <translation>測定曲線</translation>
    </message>
    <message>
        <source>second sample curve</source>
        <translation>2 本目の測定曲線</translation>
    </message>
    <message>
        <source>histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>bookmark</source>
        <translation>ブックマーク</translation>
    </message>
    <message>
        <source>alarm line %1</source>
        <translation>アラームライン %1</translation>
    </message>
    <message>
        <source>The firmware image %1 is already there and differs from the image of %2: it was not replaced. Move or remove it, then choose the HEX file again.</source>
        <translation>ファームウェア イメージ %1 は既に存在し、%2 のイメージと異なります: 置き換えられませんでした。移動または削除してから、HEX ファイルをもう一度選択してください。</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the start of the code at 0x%1.</source>
        <translation>ファームウェアファイルにはこのロガー用のファームウェアがありません: レコードが 0x%1 のコード先頭に届いていません。</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the version block at 0x%1.</source>
        <translation>ファームウェアファイルにはこのロガー用のファームウェアがありません: レコードが 0x%1 のバージョンブロックに届いていません。</translation>
    </message>
    <message>
        <source>The firmware file carries no check sum of its own: its records do not reach 0x%1.</source>
        <translation>ファームウェアファイルに独自のチェックサムがありません: レコードが 0x%1 に届いていません。</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its version block is erased.</source>
        <translation>ファームウェアイメージにバージョンがありません: バージョンブロックが消去されています。</translation>
    </message>
    <message>
        <source>The firmware image holds no firmware: its code area is erased.</source>
        <translation>ファームウェアイメージにファームウェアがありません: コード領域が消去されています。</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>このファームウェアファイルは別のロガーファミリー用です。</translation>
    </message>
    <message>
        <source>The name of the firmware file does not say which logger family it is for, and a %1 image cannot be told from another family&apos;s by its bytes. Only a file named as the maker names its images, beginning with %2, is taken.</source>
        <translation>ファームウェアファイルの名前からはどのロガーファミリー用か分からず、%1 イメージはバイトからは他のファミリーのものと区別できません。メーカーがイメージに付ける名前どおり、%2 で始まる名前のファイルのみ受け付けます。</translation>
    </message>
    <message>
        <source>The logger on this volume is not the one that was read: its family, model or serial changed since. Nothing was written to it: plug it in again to read it.</source>
        <translation>このボリュームのロガーは読み取ったロガーではありません: その後ファミリー、モデル、またはシリアル番号が変わりました。何も書き込まれていません: 読み取るにはもう一度接続してください。</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be written: %2</source>
        <translation>ファームウェアイメージ %1 を書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>サーバー上に校正ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Calibration file could not be loaded from the server.</source>
        <translation>サーバーから校正ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>サーバー上にアップグレード情報が見つかりません:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>このアプリケーションは最新です: </translation>
    </message>
    <message>
        <source>Force Update</source>
        <translation>強制更新</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>新しいバージョンがあります: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>このアップグレードを実行しますか？</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>ロガーの再読み込み: </translation>
    </message>
    <message>
        <source>Logger not read: %1</source>
        <translation>ロガーを読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>Calibration file is not the one asked for: </source>
        <translation>校正ファイルが要求したものと異なります: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>ファイルを保存しました:</translation>
    </message>
    <message>
        <source>User administration was not changed: the audit trail could not be written.</source>
        <translation>ユーザー管理は変更されていません: 監査証跡に書き込めませんでした。</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>このホームパスは存在しません: %1</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 は書き込まれませんでした。</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 は書き込まれませんでした: %2</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read; the program uses the default settings.</source>
        <translation>設定ファイル %1 を読み込めませんでした。既定の設定を使用します。</translation>
    </message>
    <message>
        <source>It could not be kept aside: %1</source>
        <translation>退避できませんでした: %1</translation>
    </message>
    <message>
        <source>Its bytes were kept as %1.</source>
        <translation>内容は %1 として保存しました。</translation>
    </message>
    <message>
        <source>User administration stays on with the users file %1.</source>
        <translation>ユーザー管理はユーザーファイル %1 で有効のままです。</translation>
    </message>
    <message>
        <source>The settings file %1 was not found; the program uses the default settings.</source>
        <translation>設定ファイル %1 が見つかりませんでした。既定の設定を使用します。</translation>
    </message>
    <message>
        <source>It was cut inside the name of the user administration folder, of which &quot;%1&quot; is left: user administration stays on, and nobody can log in until the settings file names that folder again.</source>
        <translation>ユーザー管理フォルダーの名前の途中で切れており、「%1」だけが残っています。ユーザー管理は有効のままで、設定ファイルがそのフォルダーを再び指すまで誰もログインできません。</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail yet: %1</source>
        <translation>監査証跡にまだ記録されていません: %1</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>パスワードなし</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>パスワード設定</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>新しいパスワードを入力</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>新しいパスワードを再入力</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>このロガー / ファイルはパスワードで保護されています。</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>仕様及び設定</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>装置名:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>デバイスタイプ:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>シリアルナンバー:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>ファームウェア版:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>ソフトウェアバージョン:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>使用回数:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>使用残回数:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度単位:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度範囲:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>バッテリー:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>トータルレコード:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>サンプリングレート:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>遅延スタート:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>パラメーター設定なし</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>アラーム（上限超過/下限未満の時間）</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>タイプ:</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>湿度 %R.H.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連続時間</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>スペック外</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>設定なし</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>概要 / 統計データ</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>ファイル作成日時:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最大温度:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>最大湿度:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>最小湿度:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>平均湿度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均運動温度:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>アクティブブックマーク:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>開始方法:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方法:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>ステータス:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>使用時間:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>スペック内時間:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>ファイル作成者:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>校正期限:</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>開始タイマー</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>満メモリ</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#記録到達</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>停止タイマー</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>概要:</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>日時（YY/MM/DD)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>読取数</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>注記:</translation>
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
        <source>EH</source>
        <translation>EH</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>EL</source>
        <translation>EL</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>開始待ち</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>サマータイム</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>センサーシリアル:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Vexlo.</source>
        <translation>このq4Lcdの精度は-40°C〜+80°Cで+/-0.3°C（-40°F〜+176°Fで+/-0.6°F）、分解能は0.01°C (°F)で、Vexloの環境試験槽で試験されています。</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>使い捨て 内部温度</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>繰り返し使用 温度/湿度</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>繰り返し使用 外部温度</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>繰り返し使用 内部温度</translation>
    </message>
    <message>
        <source>Vexlo Virus Heat Treat Protocol    File Created:</source>
        <translation>Vexlo ウイルス熱処理記録    ファイル作成:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>品質レポート                 ファイル作成日時:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>精度に関する声明: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>使用した基準器は米国国立標準技術研究所 (NIST) にトレーサブルです。装置:</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>遅延スタート中</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>バッテリー低下</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>設定者:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>設定日時:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>設定使用時間:</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>このq4Lcdの精度は-40°C〜+80°Cで+/-0.3°C（-40°F〜+176°Fで+/-0.6°F）、分解能は0.01°C (°F)です。</translation>
    </message>
    <message>
        <source>No channel of this logger is shown: the report would have no page.</source>
        <translation>このロガーのチャンネルが 1 つも表示されていないため、レポートにページがありません。</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>このq4Lcdの精度は0%RH〜90%RHで±2.0%RHです。</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>このq4Lcdの精度は-40°C〜+80°Cで±0.2°C、分解能は0.01°C (°F)です。</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>このq4Lcdの精度は-40°C〜+130°Cで±0.3°Cです。</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>このq4Lcdの精度は-40°C〜+80°Cで±0.3°Cです。</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>照度 (Lux)</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>繰り返し使用 高温</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>繰り返し使用 内部温度/湿度</translation>
    </message>
    <message>
        <source>This q4Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>このq4Muの代表温度精度は-40°C〜+80°C（-40°F〜+176°F）で+/-0.2°C、応答時間 (T63%) 2s、分解能は0.01°C (°F)です。</translation>
    </message>
    <message>
        <source>This q4Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>このq4Muの精度は-40°C〜+80°Cで+/-0.3°C（-40°F〜+176°Fで+/-0.6°F）、分解能は0.01°C (°F)です。</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>このq4Lcdの精度は-40°C〜+80°Cで+/-0.3°C（-40°F〜+176°Fで+/-0.6°F）、分解能は0.01°C (°F)で、Vexloの校正槽で校正されています。</translation>
    </message>
    <message>
        <source>This q4Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>このq4Lcdの代表相対湿度精度は0〜100%RHで1.8 %RH、応答時間 (T63%) 4s、分解能は0.01 %RHです。</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>繰り返し使用ロガー</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>アラーム状態/統計</translation>
    </message>
    <message>
        <source>This jCase with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Orvand Recorders Calibration Chamber.</source>
        <translation>このjCaseの精度は-40°C〜-10°Cで+/-0.5°C、-10°C〜80°Cで+/-0.3°C（-40°F〜14°Fで+/-0.9°F、14°F〜176°Fで+/-0.6°F）、分解能は0.01°C (°F)で、Orvand Recorders校正槽で温度校正されています。</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>製品コード</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>概要</translation>
    </message>
    <message>
        <source> #    Serial        Product Code           Description</source>
        <translation> #    シリアル      製品コード             概要</translation>
    </message>
    <message>
        <source>None of the selected loggers is a q4LcdMu logger that can be read.</source>
        <translation>選択したロガーの中に読み取り可能な q4LcdMu ロガーがありません。</translation>
    </message>
    <message>
        <source>The first selected logger shows neither temperature nor humidity: the report would have no page.</source>
        <translation>最初に選択したロガーは温度も湿度も表示していないため、レポートにページがありません。</translation>
    </message>
    <message>
        <source>the recordings lie too far apart for one time axis</source>
        <translation>記録の時期が離れすぎているため、1 つの時間軸にまとめられません</translation>
    </message>
    <message>
        <source>the first logger&apos;s sampling interval is 0</source>
        <translation>最初のロガーのサンプリング間隔が 0 です</translation>
    </message>
    <message>
        <source>no logger has a start time</source>
        <translation>開始時間のあるロガーがありません</translation>
    </message>
    <message>
        <source>The selected loggers have no common time axis: %1.</source>
        <translation>選択したロガーに共通の時間軸がありません: %1。</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>PDF ドキュメントを開始できませんでした。</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>サイクル開始:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>サイクル終了:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>サイクル期間:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>ロガー数:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]最高:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]最低:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>高低ポイント</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>高温・低温点</translation>
    </message>
    <message>
        <source>Dataset:</source>
        <translation>データセット:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>使用した基準器は米国国立標準技術研究所 (NIST) にトレーサブルです。</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>湿度範囲:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>このq4Lcdの精度は-40°C〜+80°Cで+/-0.2°C（-40°F〜+176°Fで+/-0.6°F）、分解能は0.01°C (°F)で、Vexloの校正槽で校正されています。</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>このq4Lcdの精度は-40°C〜+80°Cで+/-0.3°C（-40°F〜+176°Fで+/-0.6°F）、分解能は0.01°C (°F)です。</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>装置名</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>このq4Muの精度は-40°C〜+80°Cで+/-0.3°C（-40°F〜+176°Fで+/-0.6°F）、分解能は0.01°C (°F)で、Vexloの校正槽で校正されています。</translation>
    </message>
    <message>
        <source>This q4HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>このq4HTの精度は-40°C〜+125°C（-40°F〜+257°F）で+/-0.2°C、分解能は0.01°C (°F)です。</translation>
    </message>
    <message>
        <source>This q4MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>このq4MuHの代表相対湿度精度は0〜100%RHで1.8 %RH、応答時間 (T63%) 4s、分解能は0.01 %RHです。</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>このq4Muの精度は-40°C〜+80°Cで+/-0.3°C（-40°F〜+176°Fで+/-0.6°F）、分解能は0.01°C (°F)です。</translation>
    </message>
    <message>
        <source>No %1 logger to make a report template for.</source>
        <translation>レポートテンプレートを作成する %1 ロガーがありません。</translation>
    </message>
    <message>
        <source>The PDF library could not start the report template.</source>
        <translation>PDF ライブラリがレポートテンプレートを開始できませんでした。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its report fields. Change the text and configure again.</source>
        <translation>%1「%2」に「%3」が含まれており、ロガーがレポート欄の 1 つと誤認します。テキストを変更して再度設定してください。</translation>
    </message>
    <message>
        <source>The PDF library could not write the report template.</source>
        <translation>PDF ライブラリがレポートテンプレートを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The report template has %1 bytes; the logger can address only %2.</source>
        <translation>レポートテンプレートは %1 バイトありますが、ロガーが扱えるのは %2 バイトまでです。</translation>
    </message>
    <message>
        <source>its curves</source>
        <translation>その曲線</translation>
    </message>
    <message>
        <source>its histogram</source>
        <translation>そのヒストグラム</translation>
    </message>
    <message>
        <source>its bookmark marks</source>
        <translation>そのブックマーク表示</translation>
    </message>
    <message>
        <source>its limit lines</source>
        <translation>その閾値ライン</translation>
    </message>
    <message>
        <source>The report template does not hold %1 where the logger looks for it.</source>
        <translation>ロガーが %1 を探す位置に、レポートテンプレートの該当内容がありません。</translation>
    </message>
    <message>
        <source>The report template could not be written to %1: %2</source>
        <translation>レポートテンプレートを %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>No logger of the selection has readings.</source>
        <translation>選択したロガーに測定値がありません。</translation>
    </message>
    <message>
        <source>The loggers have no common time axis.</source>
        <translation>ロガーに共通の時間軸がありません。</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>内部:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>外部:</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Ambient Temperature</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>内部湿度 (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>内部照度 (Lux)</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>外部温度 (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>温度 (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>湿度 (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>照度 (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>周囲温度 (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>バーコードのシリアル番号を待っています</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>%1 を停止...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>完了...</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>エラー...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>ファームウェアバージョン: エラー </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> ダブルチェック: OK</translation>
    </message>
    <message>
        <source> Double Check: ERROR</source>
        <translation> ダブルチェック: エラー</translation>
    </message>
    <message>
        <source> Not enough data</source>
        <translation> データ不足</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>センサー読み取り</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
このロガーは設定されていません!!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>温度エラー = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>湿度エラー = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>ロガーの日付と時刻=%1
がずれています: %2 秒。</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>バージョン確認</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>バージョン確認: エラー</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>ファームウェアのアップグレード</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>ロガータイプエラー。テンプレート=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>テンプレート読み込み: </translation>
    </message>
    <message>
        <source>ERROR: the production template gives no password</source>
        <translation>エラー: 生産用テンプレートにパスワードがありません</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>サーバーから校正調整設定を取得</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>エラー: 校正ファイルが見つかりません...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>校正日の取得</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>ロガーの設定</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>ダブルチェック...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>ロガーの電源オフ</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>履歴確認</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL 保存</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT 保存</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF 保存</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG 保存</translation>
    </message>
    <message>
        <source>The production log has no application to write through.</source>
        <translation>生産ログの書き込み先となるアプリケーションがありません。</translation>
    </message>
    <message>
        <source>The production log line was not written: %1</source>
        <translation>生産ログの行を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Not written to the production log yet, another program holds it: %1</source>
        <translation>生産ログにまだ書き込まれていません。別のプログラムが保持しています: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds were not kept for the next start: %1</source>
        <translation>別のプログラムが保持している生産ログの行を次回起動用に保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The production log line another program holds is not kept for the next start yet: %1</source>
        <translation>別のプログラムが保持している生産ログの行はまだ次回起動用に保存されていません: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds are kept for the next start now.</source>
        <translation>別のプログラムが保持している生産ログの行は次回起動用に保存されました。</translation>
    </message>
    <message>
        <source>The PDF report was not written.</source>
        <translation>PDF レポートは書き込まれませんでした。</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 は書き込まれませんでした。</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 は書き込まれませんでした: %2</translation>
    </message>
    <message>
        <source>Production switched off before the end of the run</source>
        <translation>実行の終了前に生産がオフになりました</translation>
    </message>
    <message>
        <source>Another logger plugged in before the end of the run</source>
        <translation>実行の終了前に別のロガーが接続されました</translation>
    </message>
    <message>
        <source>Logger removed before the end of the run</source>
        <translation>実行の終了前にロガーが取り外されました</translation>
    </message>
    <message>
        <source>Logger not of the production model</source>
        <translation>ロガーが生産モデルではありません</translation>
    </message>
    <message>
        <source>Template not loaded</source>
        <translation>テンプレートが読み込まれていません</translation>
    </message>
    <message>
        <source>Calibration not written</source>
        <translation>校正が書き込まれていません</translation>
    </message>
    <message>
        <source>Logger not turned off</source>
        <translation>ロガーの電源がオフになっていません</translation>
    </message>
    <message>
        <source>Logger not stopped</source>
        <translation>ロガーが停止していません</translation>
    </message>
    <message>
        <source>Logger&apos;s clock not read</source>
        <translation>ロガーの時計が読み取れません</translation>
    </message>
    <message>
        <source>No production serial to give the logger</source>
        <translation>ロガーに付与する製造シリアル番号がありません</translation>
    </message>
    <message>
        <source>The production serial %1 does not fit the logger&apos;s serial field</source>
        <translation>製造シリアル番号 %1 はロガーのシリアル番号欄に収まりません</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number.</source>
        <translation>生産限界値「%1」は数値ではありません。</translation>
    </message>
    <message>
        <source>Program closed before the end of the run</source>
        <translation>実行の終了前にプログラムが閉じられました</translation>
    </message>
    <message>
        <source>The production serial %1 was given to another logger</source>
        <translation>製造シリアル番号 %1 は既に別のロガーに割り当てられています</translation>
    </message>
    <message>
        <source>The production serial %1 was not checked against the production log: %2</source>
        <translation>製造シリアル番号 %1 を生産ログと照合できませんでした: %2</translation>
    </message>
    <message>
        <source>Template not of the logger&apos;s type</source>
        <translation>テンプレートがロガーの種類と一致しません</translation>
    </message>
    <message>
        <source>The production template gives no password</source>
        <translation>生産テンプレートにパスワードがありません</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>校正ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Logger not the window&apos;s current one</source>
        <translation>ロガーがウィンドウの現在のロガーではありません</translation>
    </message>
    <message>
        <source>The production serial %1 could not be stored</source>
        <translation>製造シリアル番号 %1 を保存できませんでした</translation>
    </message>
    <message>
        <source>The next description number could not be stored</source>
        <translation>次の説明番号を保存できませんでした</translation>
    </message>
    <message>
        <source>Logger not configured</source>
        <translation>ロガーが設定されていません</translation>
    </message>
    <message>
        <source>The production description number %1 was given to another logger</source>
        <translation>製造説明番号 %1 は既に別のロガーに割り当てられています</translation>
    </message>
    <message>
        <source>%1 is no folder the given serials and numbers can be kept in</source>
        <translation>%1 は、割り当てたシリアル番号と番号を保管できるフォルダーではありません</translation>
    </message>
    <message>
        <source>The production log cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>生産ログがこの実行の行を受け付けられないため、ロガーには何も書き込みません: %1</translation>
    </message>
    <message>
        <source>The production folder %1 cannot be found.</source>
        <translation>生産フォルダー %1 が見つかりません。</translation>
    </message>
    <message>
        <source>The production folder %1 is no longer the folder this run began with, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>生産フォルダー %1 はこの実行の開始時のフォルダーではなくなっています。置かれているネットワークフォルダーがマウントされなくなった場合に起こります。</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>既定の設定</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>ホームパス</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>サブフォルダーの作成基準:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>日付 (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>装置名</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>区切り文字 &apos;|&apos; の後をファイル名にする</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>タイムゾーン:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;東部時間 - オンタリオ州 &amp;amp; ケベック州 - ほとんどの地域&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>指定した場所の現在時刻:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>温度単位:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV 区切り文字:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel 小数点:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT 活性化エネルギー (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>開始ボタン遅延 (秒)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>サウンド有効</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>自動アップグレード無効</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>ロガー検出時</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>タブを切替</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>ファイル名に日付と時刻を追加する。</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL 保存</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT 保存</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV 保存</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF 保存</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF を開く</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG 保存</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>ロガー</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>自動再読み込み</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>ボタン音</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>アラーム音</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>ダブルチェック</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>色 / 線幅 / テーマ</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>曲線 #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>上上限アラーム</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>上限アラーム</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>下限アラーム</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>下下限アラーム</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>画面に合わせてズーム</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>タイトル表示</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>統計表示</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>統計表を表示</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>凡例表示</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>シリアル番号 (マルチリンク)</translation>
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
        <translation>線スタイル</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>塗りつぶしスタイル</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>データオプション:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>仕様を追加</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>アラームを追加</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>統計を追加</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>データを追加</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>色なし</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>文字に色付け</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>背景に色付け</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>マルチリンクを日付と時刻で同期</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>マルチリンクを最初のレコードから同期</translation>
    </message>
    <message>
        <source>Round multi-selection time</source>
        <translation>複数選択の時刻を丸める</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF 色 / 線幅</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X &amp;&amp; Y 範囲</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>手動範囲</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>グラフから範囲を取得</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X 開始</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X 終了</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y 最大 (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y 最小 (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y 最大 (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y 最小 (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF オプション。</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>本アプリケーションで作成する PDF にデータを追加</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>複数選択レポートに MKT を追加</translation>
    </message>
    <message>
        <source>Add Legend Table</source>
        <translation>凡例表を追加</translation>
    </message>
    <message>
        <source>Fill multi-selection traces in the graph</source>
        <translation>グラフの複数選択曲線を塗りつぶす</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>作成時に PDF を開く</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>生データモード</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>内部温度=調整済み / 外部温度=未補正</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD 常時オン</translation>
    </message>
    <message>
        <source>Calibration As Found (the calibration file is saved in the logger data-file path)</source>
        <translation>校正前 (As Found)（校正ファイルはロガーのデータファイルパスに保存）</translation>
    </message>
    <message>
        <source>Disable calibration integrity check (force accept)</source>
        <translation>校正整合性チェックを無効にする (強制受け入れ)</translation>
    </message>
    <message>
        <source>The integrity check still runs and is reported, but it no longer blocks the PDF/ini generation or the write to the logger</source>
        <translation>整合性チェックは実行・報告されますが、PDF/ini の作成やロガーへの書き込みは止めなくなります</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>ユーザー / 管理者</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>ユーザー / 管理者設定のパス</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>ローカルマシン</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>リモートパス</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>パス:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>CalCert サーバーアドレス</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert FTP ユーザー名</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert FTP パスワード</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>プロファイル編集</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>テンプレートファイル:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>すべてエクスポート</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>すべてインポート</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>指定した場所の現在時刻: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>サマータイム</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>サマータイム</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 ホームパス</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 校正パス</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 ユーザー / 管理者パス</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 テンプレートファイルを開く</translation>
    </message>
    <message>
        <source>The profiles could not be written to %1.</source>
        <translation>プロファイルを %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>%1 holds no list of profiles; the profiles are kept.</source>
        <translation>%1 にプロファイル一覧がありません。プロファイルはそのまま残します。</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>設定のエクスポート</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>設定をエクスポートしました。</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>設定のエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Only an administrator can import settings while user administration is on.</source>
        <translation>ユーザー管理が有効な間は、管理者だけが設定をインポートできます。</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>設定のインポート</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>設定のインポートに失敗しました。</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>設定をインポートしました。</translation>
    </message>
    <message>
        <source>The activation energy is a number of kJ/mol from %1 to %2: &quot;%3&quot; was not taken.</source>
        <translation>活性化エネルギーは %1～%2 kJ/mol の数値です。「%3」は採用されませんでした。</translation>
    </message>
    <message>
        <source>%1 holds %2 profiles; the program keeps at most %3. The profiles are kept.</source>
        <translation>%1 には %2 個のプロファイルがありますが、プログラムが保持できるのは最大 %3 個です。現在のプロファイルはそのまま保持されます。</translation>
    </message>
    <message>
        <source>The profiles of %1 would take %2 KB of settings, more than the %3 KB the settings file holds. The profiles are kept.</source>
        <translation>%1 のプロファイルは設定で %2 KB になり、設定ファイルに収まる %3 KB を超えます。現在のプロファイルはそのまま保持されます。</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>仕様及び設定</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>アラーム（上限超過/下限未満の時間）</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>概要 / 統計データ</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>内部温度 °C</translation>
    </message>
    <message>
        <source>Internal T.°F</source>
        <translation>内部温度 °F</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>外部温度 °C</translation>
    </message>
    <message>
        <source>External T.°F</source>
        <translation>外部温度 °F</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>周囲温度 °C</translation>
    </message>
    <message>
        <source>Ambient T.°F</source>
        <translation>周囲温度 °F</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>内部湿度 %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>内部照度 Lux</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>パラメーター設定なし</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>装置名:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>シリアルナンバー:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>タイムゾーン:</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>サマータイム</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>ファームウェア版:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>概要:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>使用回数:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>使用残回数:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>複数回使用:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度単位:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度範囲:</translation>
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
        <translation>湿度単位:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>湿度範囲:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>照度単位:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>照度範囲:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>バッテリー:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>トータルレコード:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>サンプリングレート:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>遅延スタート:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>記録期間:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校正期限:</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>上上限アラーム:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>上限アラーム:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>下限アラーム:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>下下限アラーム:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>上上限アラームまでの連続遅延:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>上限アラームまでの連続遅延:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>下限アラームまでの連続遅延:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>下下限アラームまでの連続遅延:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>上上限アラームまでの累積遅延:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>上限アラームまでの累積遅延:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>下限アラームまでの累積遅延:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>下下限アラームまでの累積遅延:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>上上限スペック外:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>上限スペック外:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>下限スペック外:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>下下限スペック外:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最大温度:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>平均運動温度:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>アクティブブックマーク:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>開始方法:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>開始タイマー</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方法:</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>バッテリー低下</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>満メモリ</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#記録到達</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>停止タイマー</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>ステータス:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>開始待ち</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>遅延スタート中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>使用時間:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>スペック内時間:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>ダウンロード日時:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>センサーシリアル:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>積算時間:</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Template #</source>
        <translation>テンプレート #</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>テキスト:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>画像:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>テンプレート:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>テンプレート #%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 テンプレートファイルを開く</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>The user administration folder %1 cannot be reached.</source>
        <translation>ユーザー管理フォルダー %1 にアクセスできません。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: no file services.</source>
        <translation>ファイル %1 に書き込めません: ファイルサービスがありません。</translation>
    </message>
    <message>
        <source>The users file was restored; restart the application before changing users.</source>
        <translation>ユーザーファイルを復元しました。ユーザーを変更する前にアプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: no scrambler.</source>
        <translation>ユーザーファイル %1 に書き込めません: スクランブラーがありません。</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: a field could not be enciphered.</source>
        <translation>ユーザーファイル %1 に書き込めません: 暗号化できないフィールドがありました。</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written.</source>
        <translation>ユーザーファイル %1 に書き込めません。</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: no scrambler.</source>
        <translation>ユーザーファイル %1 を読み取れません: スクランブラーがありません。</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: no file services.</source>
        <translation>監査証跡に書き込めません: ファイルサービスがありません。</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>バックアップフォルダー %1 がありません。</translation>
    </message>
    <message>
        <source>The file %1 cannot be replaced: %2</source>
        <translation>ファイル %1 を置き換えられません: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no backup.</source>
        <translation>フォルダー %1 にバックアップがありません。</translation>
    </message>
    <message>
        <source>The backup in %1 has no valid check.txt.</source>
        <translation>%1 のバックアップに有効な check.txt がありません。</translation>
    </message>
    <message>
        <source>The backup in %1 does not match its check.txt.</source>
        <translation>%1 のバックアップが check.txt と一致しません。</translation>
    </message>
    <message>
        <source>The users file %1 holds no user who can log in. Restore it from a backup.</source>
        <translation>ユーザーファイル %1 にはログインできるユーザーがいません。バックアップから復元してください。</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>この操作は管理者のみ実行できます。</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>パスワードは 6 文字以上で、数字 1 文字以上と大文字 1 文字以上を含めてください。</translation>
    </message>
    <message>
        <source>No such user.</source>
        <translation>該当するユーザーがいません。</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>警告！

パスワードが正しくありません。再試行してください...</translation>
    </message>
    <message>
        <source>The new password must differ from the current and the previous password.</source>
        <translation>新しいパスワードは現在および前回のパスワードと異なる必要があります。</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>このユーザー名は使用されています: </translation>
    </message>
    <message>
        <source>The default administrator cannot be removed.</source>
        <translation>既定の管理者は削除できません。</translation>
    </message>
    <message>
        <source>The logged-in user cannot be removed.</source>
        <translation>ログイン中のユーザーは削除できません。</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Restore a backup: copy &quot;ua.bin&quot; from the backup folder into %2 as &quot;.ua.bin&quot;.</source>
        <translation>ユーザーファイル %1 が破損しています。バックアップを復元してください: バックアップフォルダーの &quot;ua.bin&quot; を %2 に &quot;.ua.bin&quot; としてコピーします。</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds no users file and no audit trail.</source>
        <translation>何もバックアップされませんでした: フォルダー %1 にはユーザーファイルも監査証跡もありません。</translation>
    </message>
    <message>
        <source>Nothing was restored: the file %1 cannot be read.</source>
        <translation>何も復元されませんでした: ファイル %1 を読み取れません。</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 does not begin with its copy %2 in the backup. An audit trail file is never overwritten or shortened; compare the two files.</source>
        <translation>何も復元されませんでした: %1 の先頭がバックアップ内のコピー %2 と一致しません。監査証跡ファイルは上書きも短縮もされません。2 つのファイルを比較してください。</translation>
    </message>
    <message>
        <source>The default administrator cannot be made inactive.</source>
        <translation>既定の管理者は無効にできません。</translation>
    </message>
    <message>
        <source>The logged-in user cannot be made inactive.</source>
        <translation>ログイン中のユーザーは無効にできません。</translation>
    </message>
    <message>
        <source>A backup cannot be written into the user administration folder %1 or a folder inside it. Choose another folder.</source>
        <translation>バックアップをユーザー管理フォルダー %1 またはその中のフォルダーに書き込むことはできません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>This user name cannot be kept: %1
A name containing &quot;New User&quot; is only for a user being created.</source>
        <translation>このユーザー名は保持できません: %1
「New User」を含む名前は作成中のユーザー専用です。</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds user administration files that would not be part of this backup (%2). Choose an empty folder.</source>
        <translation>バックアップは行われませんでした: フォルダー %1 には、このバックアップに含まれないユーザー管理ファイルがあります (%2)。空のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The backup in %1 cannot be restored: %2</source>
        <translation>%1 のバックアップは復元できません: %2</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>何もバックアップされませんでした: %1</translation>
    </message>
    <message>
        <source>Nothing was backed up: the backup needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>何もバックアップされませんでした: バックアップには %1 バイトが必要ですが、%2 の空き容量は %3 バイトです。</translation>
    </message>
    <message>
        <source>Nothing was restored: the restore needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>何も復元されませんでした: 復元には %1 バイトが必要ですが、%2 の空き容量は %3 バイトです。</translation>
    </message>
    <message>
        <source>The users file %1 is being changed by another program; nothing was saved. Try again.</source>
        <translation>ユーザーファイル %1 は別のプログラムによって変更中です。何も保存されませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The user %1 was changed meanwhile in another window or on another computer, and nothing was saved. The list now shows the users file as it is: make the change again if it is still needed.</source>
        <translation>ユーザー %1 はその間に別のウィンドウまたは別のコンピューターで変更されたため、何も保存されませんでした。一覧には現在のユーザーファイルの内容が表示されています。必要であれば、もう一度変更してください。</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1 is a link or not a file. Remove it or choose another folder.</source>
        <translation>何もバックアップされませんでした: %1 はリンクであるか、ファイルではありません。削除するか、別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 is a link, not a file.</source>
        <translation>何も復元されませんでした: %1 はファイルではなくリンクです。</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup cannot be read by this program, and nobody could log in after the restore.</source>
        <translation>何も復元されませんでした: バックアップ内のユーザーファイル %1 はこのプログラムでは読み取れず、復元後に誰もログインできなくなります。</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup holds no user who can log in.</source>
        <translation>何も復元されませんでした: バックアップ内のユーザーファイル %1 にはログインできるユーザーがいません。</translation>
    </message>
    <message>
        <source>The users file %1 cannot be changed; nothing was saved. Its lock file %2 cannot be used: %3.</source>
        <translation>ユーザーファイル %1 は変更できません。何も保存されませんでした。ロックファイル %2 を使用できません: %3。</translation>
    </message>
    <message>
        <source>The users file %1 is a link to %2, which cannot be found. Nobody can log in until it is there again.</source>
        <translation>ユーザーファイル %1 は %2 へのリンクですが、リンク先が見つかりません。リンク先が戻るまで誰もログインできません。</translation>
    </message>
    <message>
        <source>The audit trail cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>監査証跡がこの実行の行を受け付けられないため、ロガーには何も書き込みません: %1</translation>
    </message>
    <message>
        <source>The account of %1 is disabled or has expired: the password was not changed.</source>
        <translation>%1 のアカウントは無効化されているか期限切れです：パスワードは変更されていません。</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: the users file %1 is not in its folder, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>監査証跡に書き込めません: ユーザーファイル %1 がそのフォルダーにありません。保存先のネットワークフォルダーがマウントされなくなったときに起こります。</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>ユーザー管理 新しいパスワード。
古いパスワードと新しいパスワードを 2 回入力してください。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>古いパスワード:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新しいパスワード:</translation>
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
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>ユーザー管理 ログイン</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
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
        <translation>校正の書き込みを拒否: テーブルの点 %1 が範囲外です</translation>
    </message>
    <message>
        <source>Calibration write refused: %1 is not a finite number</source>
        <translation>校正の書き込みが拒否されました: %1 は有限の数値ではありません</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration holds no coefficients for this logger</source>
        <translation>校正の書き込みを拒否しました: このロガーの係数が校正に含まれていません</translation>
    </message>
</context>
<context>
    <name>CommandFile</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>メモリファイル %1 がロガー上にもうありません。</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>コマンドファイル用のロガーフォルダーが不明です。</translation>
    </message>
</context>
<context>
    <name>ConfiguredZone</name>
    <message>
        <source>The logger&apos;s clock could not be read.</source>
        <translation>ロガーの時計を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The logger&apos;s clock is off by more than 2 seconds.</source>
        <translation>ロガーの時計が 2 秒以上ずれています。</translation>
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
        <translation>記録のレコード数がヘッダーの記載より少なくなっています。</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>データファイル %1 が短すぎます。</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>データファイル %1 のレコード数がヘッダーの記載より少なくなっています。</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>記録にサンプリング間隔がありません。</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>バッテリー低下</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>使用可能な残り回数がありません。</translation>
    </message>
    <message>
        <source>No q4Lcd memory file on the volume %1.</source>
        <translation>ボリューム %1 に q4Lcd メモリファイルがありません。</translation>
    </message>
    <message>
        <source>No q4Lcd volume is mounted.</source>
        <translation>q4Lcd ボリュームがマウントされていません。</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>メモリファイル %1 が短すぎます。</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>メモリファイル %1 のレコード数がヘッダーの記載より少なくなっています。</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>パスワードが 16 バイトを超えています。</translation>
    </message>
    <message>
        <source>%1 is not a q4Lcd data file.</source>
        <translation>%1 は q4Lcd データファイルではありません。</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新規ファイル...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校正レポート</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度証明書</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質レポート</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>ロガーのヘッダーが読み戻されませんでした。</translation>
    </message>
</context>
<context>
    <name>Cq4LcdMu</name>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>パスワードが 16 バイトを超えています。</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>記録のレコード数がヘッダーの記載より少なくなっています。</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>データファイルに書き込めません。</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>データファイル %1 が短すぎます。</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>データファイル %1 のレコード数がヘッダーの記載より少なくなっています。</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>記録にサンプリング間隔がありません。</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新規ファイル...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>2 ページ</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>バッテリー低下</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>使用可能な残り回数がありません。</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>No q4LcdMu volume is mounted.</source>
        <translation>q4LcdMu ボリュームがマウントされていません。</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>メモリファイル %1 が短すぎます。</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>メモリファイル %1 のレコード数がヘッダーの記載より少なくなっています。</translation>
    </message>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>%1 に属するロガー PDF がありません。</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>ロガーのヘッダーが読み戻されませんでした。</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>読み戻したヘッダーがバイト %1 で一致しません。</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度証明書</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校正レポート</translation>
    </message>
</context>
<context>
    <name>Cq4Mu</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>メモリファイル %1 がロガー上にもうありません。</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>コマンドファイル用のロガーフォルダーが不明です。</translation>
    </message>
    <message>
        <source>The logger of %1 is no longer connected.</source>
        <translation>%1 のロガーはもう接続されていません。</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>ロガーのヘッダーが読み戻されませんでした。</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>読み戻したヘッダーがバイト %1 で一致しません。</translation>
    </message>
    <message>
        <source>%1 is not a q4Mu data file.</source>
        <translation>%1 は q4Mu データファイルではありません。</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>パスワードが 16 バイトを超えています。</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>記録のレコード数がヘッダーの記載より少なくなっています。</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>データファイル %1 が短すぎます。</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>データファイル %1 のレコード数がヘッダーの記載より少なくなっています。</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>記録にサンプリング間隔がありません。</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新規ファイル...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>2 ページ</translation>
    </message>
    <message>
        <source>The PDF on the logger differs from the template written to it.</source>
        <translation>ロガー上の PDF が書き込んだテンプレートと一致しません。</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>バッテリー低下</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度証明書</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校正レポート</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質レポート</translation>
    </message>
    <message>
        <source>No q4Mu volume is mounted.</source>
        <translation>q4Mu ボリュームがマウントされていません。</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>メモリファイル %1 が短すぎます。</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>メモリファイル %1 のレコード数がヘッダーの記載より少なくなっています。</translation>
    </message>
</context>
<context>
    <name>CuTote</name>
    <message>
        <source>The logger&apos;s command folder %1 is not there.</source>
        <translation>ロガーのコマンドフォルダー %1 がありません。</translation>
    </message>
    <message>
        <source>No logger volume is known for the command file.</source>
        <translation>コマンドファイル用のロガーボリュームが不明です。</translation>
    </message>
    <message>
        <source>New uTote file...</source>
        <translation>新規 uTote ファイル...</translation>
    </message>
    <message>
        <source>%1 is not a uTote data file.</source>
        <translation>%1 は uTote データファイルではありません。</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>パスワードが 16 バイトを超えています。</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its block says.</source>
        <translation>記録のレコード数がブロックの記載より少なくなっています。</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>データファイルに書き込めません。</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>データファイル %1 が短すぎます。</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its block says.</source>
        <translation>データファイル %1 のレコード数がブロックの記載より少なくなっています。</translation>
    </message>
    <message>
        <source>No uTote memory file on a mounted volume.</source>
        <translation>マウントされたボリュームに uTote メモリファイルがありません。</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>メモリファイル %1 が短すぎます。</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its block says.</source>
        <translation>メモリファイル %1 のレコード数がブロックの記載より少なくなっています。</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>メモリファイル %1 がロガー上にもうありません。</translation>
    </message>
    <message>
        <source>The block written to %1 does not read back.</source>
        <translation>%1 に書き込んだブロックが正しく読み戻せません。</translation>
    </message>
</context>
<context>
    <name>DataFileTrailer</name>
    <message>
        <source>The data file %1 is damaged: its record count does not match its records.</source>
        <translation>データファイル %1 は破損しています：レコード数が実際のレコードと一致しません。</translation>
    </message>
    <message>
        <source>A data file keeps at most %1 annotations.</source>
        <translation>データファイルに保存できる注釈は最大 %1 個です。</translation>
    </message>
</context>
<context>
    <name>DecimalKeys</name>
    <message>
        <source>Whole numbers only: the decimals are not taken.</source>
        <translation>整数のみ：小数部分は採用されません。</translation>
    </message>
</context>
<context>
    <name>DeviceFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a link.</source>
        <translation>%1 を読み取れません: リンクです。</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>%1 を読み取れません: 通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 bytes, more than the %3 bytes a file of this kind can hold.</source>
        <translation>%1 を読み取れません: %2 バイトあり、この種類のファイルが保持できる %3 バイトを超えています。</translation>
    </message>
    <message>
        <source>Cannot read %1: it ended after %2 of its %3 bytes.</source>
        <translation>%1 を読み取れません: %3 バイトのうち %2 バイトで終わりました。</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a link</source>
        <translation>%1 を開けません: リンクです</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file</source>
        <translation>%1 を開けません: 通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot flush %1: %2</source>
        <translation>%1 をディスクに書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot close %1: %2</source>
        <translation>%1 を閉じられません: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: another program has held it for more than %2 seconds.</source>
        <translation>%1 に書き込めません: 別のプログラムが %2 秒以上使用しています。</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of %3 bytes were written.</source>
        <translation>%1 に書き込めません: %3 バイトのうち %2 バイトしか書き込まれませんでした。</translation>
    </message>
</context>
<context>
    <name>HeaderWrite</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>メモリファイル %1 がロガー上にもうありません。</translation>
    </message>
    <message>
        <source>The header written to %1 does not read back.</source>
        <translation>%1 に書き込んだヘッダーが正しく読み戻せません。</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>%1 に属するロガー PDF がありません。</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>メモリファイル %1 がロガー上にもうありません。</translation>
    </message>
    <message>
        <source>The PDF written to %1 does not read back.</source>
        <translation>%1 に書き込んだ PDF が正しく読み戻せません。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Files automatic saving could not write, listed in %1:</source>
        <translation>自動保存で書き込めなかったファイル（%1 に一覧）:</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>メインウィンドウ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>装置名</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質レポート</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>校正証明書</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>校正日の更新</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>現在の使用回数</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>最大使用回数 (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>温度オフセット</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校正期限:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>湿度オフセット</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># リセット</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>設定 / アラーム</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連続時間</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>上上限</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>下下限</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>内部湿度</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>サンプリングレート</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>自動開始時刻</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>自動停止時刻</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>遅延付き手動開始</translation>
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
        <translation>記録期間</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>温度で自動開始</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>遅延あり</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>停止ボタン有効</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>手動再開始を有効化</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED 必要時点灯</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD 常時点灯</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度証明書</translation>
    </message>
    <message>
        <source>HRL Enable</source>
        <translation>HRL 有効</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>アラームを手動リセット</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>テキストの追加 / 編集</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>再評価</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>すべてに適用</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>保存してデータを更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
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
        <translation>確認なし</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>ユーザー / 管理者</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>名:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>姓:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>パスワードは 6 文字以上で、数字 1 文字以上と大文字 1 文字以上を含めてください。</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>パスワード再入力:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>社員 ID:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>アカウント有効期限:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>パスワード有効期間 (日):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>アクセスレベル:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>閲覧者</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>有効？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>パスワード期限切れ後にアカウントのロックを解除できる人:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>監査証跡</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>自動ログアウトまでの時間 (分)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>監査証跡にメッセージを追加</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生産</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>バッチ生産</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>生産パス</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>デバイスタイプ:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>バーコードリーダー有効</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>ロガー停止</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL 保存</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT 保存</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV 保存</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF 保存</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>ロガーの PDF を保存</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG 保存</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>FW バージョン確認</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>最小レコード数</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation># リセット確認</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>センサー読み取り (最小/最大, 温度/湿度)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>日付と時刻の確認 &lt;60秒</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>ロガーの電源を切る</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>校正をクリア</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>サーバーから校正を取得</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>概要番号を加算</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>校正位置</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>列:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>行:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>段:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>ダブルチェック</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>履歴確認</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>ロガーを設定</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>ファームウェアのアップグレード</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>調整有効</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>校正点 (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>セット</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>取得、セット &amp; 設定</translation>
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
        <translation># 点数:</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>校正情報</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF レポート</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>校正処理を開始</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>基準とロガーの曲線を同期</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>初回</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>初回校正</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>校正前</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>校正後</translation>
    </message>
    <message>
        <source>Log.Path:</source>
        <translation>ロガーパス:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>温度基準ファイル:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>湿度基準ファイル:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF パス:</translation>
    </message>
    <message>
        <source>Pol.Deg.</source>
        <translation>多項式次数</translation>
    </message>
    <message>
        <source>Polynomial regression degree (nb. points - 1 = exact interpolation)</source>
        <translation>多項式回帰の次数 (点数 - 1 = 厳密な補間)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Automatically fit each logger with the degree giving the lowest LOOCV (the spinbox is then the fallback)</source>
        <translation>ロガーごとに LOOCV が最小となる次数で自動フィット (スピンボックスはその代替値)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>近似</translation>
    </message>
    <message>
        <source>Compare polynomial degrees on the current calibration data</source>
        <translation>現在の校正データで多項式の次数を比較</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>Silently verify the calibration of every logger in the list and show a report</source>
        <translation>一覧の全ロガーの校正を画面表示なしで検証し、レポートを表示</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>安定度 +/-(°C):</translation>
    </message>
    <message>
        <source>#Pts/Deg/Check:</source>
        <translation>#点/次数/確認:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>精度 +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>湿度 Tmin/tMax</translation>
    </message>
    <message>
        <source>Valid.Range(°C)</source>
        <translation>有効範囲(°C)</translation>
    </message>
    <message>
        <source>Declared calibration range (degC). When Low &lt; High it replaces the logger&apos;s rated range in the Verify coverage check (clamped to the rated range). Leave 0/0 to use the rated range.</source>
        <translation>宣言した校正範囲 (degC)。下限 &lt; 上限のとき、検証の範囲チェックでロガーの定格範囲の代わりに使用します (定格範囲内に制限)。0/0 のままにすると定格範囲を使用します。</translation>
    </message>
    <message>
        <source>Declared range low limit (degC), e.g. -30</source>
        <translation>宣言範囲の下限 (degC)、例: -30</translation>
    </message>
    <message>
        <source>Declared range high limit (degC), e.g. 120</source>
        <translation>宣言範囲の上限 (degC)、例: 120</translation>
    </message>
    <message>
        <source>Fill both fields with the current logger&apos;s rated range</source>
        <translation>両方の欄を現在のロガーの定格範囲で埋める</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>チャンバー</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>チャンバー参照テーブル</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>基準位置</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>ロガーを管理者モードにします。</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>ロガーをユーザーモードにします。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>データを更新するにはロガーを再接続してください。</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>温度パス:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>湿度パス:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>最終パス:</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>在庫</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>時刻同期</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF 作成</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>アップグレード確認</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>証明書作成</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>すべてのファイルを保存</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>シリアル:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>設定から取得</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>一括証明書</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>VXL から証明書</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>ロット用証明書</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>熱処理レポート</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>CSV 確認</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>CMD.TXT 読み込み</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Refresh VXL</source>
        <translation>VXL 更新</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>RTC 同期</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>ロガー</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>データロガー / ファイル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>アラーム</translation>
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
        <translation>リカバリーモード</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>再評価</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>リカバリー</translation>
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
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>Create new q4Lcd file</source>
        <translation>新しい q4Lcd ファイルを作成</translation>
    </message>
    <message>
        <source>Create new q5 file</source>
        <translation>新しい q5 ファイルを作成</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>テンプレート読み込み</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>環境設定...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>テキスト保存</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>テキストファイルを保存</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel 保存</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Excel ファイルを保存</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF ファイルを保存</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>このファイルを閉じる</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>すべてのファイルを閉じる</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>ロガーを設定</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校正レポート</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>校正日の取得</translation>
    </message>
    <message>
        <source>Create new q4 file</source>
        <translation>新しい q4 ファイルを作成</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>すべての校正調整をセット</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>すべての校正調整をリセット</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>すべての初回校正をセット</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>すべての初回校正をリセット</translation>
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
        <translation>クラウドから校正を取得</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>校正ファイルを開く</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>生産タブ</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Excel 一括エクスポート</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>テキスト一括エクスポート</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>PDF 一括エクスポート</translation>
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
        <translation>ユーザー / 管理者バックアップ</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>ユーザー / 管理者の復元</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>すべて校正前をセット</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>すべて校正前をリセット</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>すべて校正後をセット</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>すべて校正後をリセット</translation>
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
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>選択したテンプレートは現在のデバイスに合いません: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source> for Dalvier Canada</source>
        <translation> (Dalvier Canada 向け)</translation>
    </message>
    <message>
        <source> for Tarrow</source>
        <translation> (Tarrow 向け)</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>準備完了、ロガーを取り外してください: </translation>
    </message>
    <message>
        <source>This will configure the logger.<byte value="xd"/>All data in the logger&apos;s memory will be erased do you want to proceed?</source>
        <translation>ロガーを設定します。<byte value="xd"/>ロガーのメモリ内のデータはすべて消去されます。続行しますか？</translation>
    </message>
    <message>
        <source>The preferences were not changed: the user who opened them is no longer logged in.</source>
        <translation>環境設定は変更されませんでした: 環境設定を開いたユーザーはもうログインしていません。</translation>
    </message>
    <message>
        <source>The logger&apos;s password has not been given.</source>
        <translation>ロガーのパスワードが指定されていません。</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail: %1</source>
        <translation>監査証跡に記録されていません: %1</translation>
    </message>
    <message>
        <source>The audit trail file %1 could not be written: this action is not recorded.
%2</source>
        <translation>監査証跡ファイル %1 に書き込めませんでした: この操作は記録されていません。
%2</translation>
    </message>
    <message>
        <source>the id must be 1 to 16 letters, digits or &quot;-&quot;.</source>
        <translation>ID は 1～16 文字の英字、数字または &quot;-&quot; で指定してください。</translation>
    </message>
    <message>
        <source>Calibration dates not asked for: </source>
        <translation>校正日は要求されていません: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>校正日の取得: </translation>
    </message>
    <message>
        <source>Calibration dates not sent: </source>
        <translation>校正日は送信されていません: </translation>
    </message>
    <message>
        <source>Calibration file not asked for: </source>
        <translation>校正ファイルは要求されていません: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 校正ファイルを開く</translation>
    </message>
    <message>
        <source>Calibration Files (*.ini)</source>
        <translation>校正ファイル (*.ini)</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>新しい校正係数は次回の設定時にロガーへ転送されます。</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>データロガー</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>サーバーから校正ファイルを取得: </translation>
    </message>
    <message>
        <source>Calibration write refused: integrity check failed</source>
        <translation>校正の書き込みを拒否: 整合性チェックに失敗しました</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration is that of %1, not of this logger&apos;s %2</source>
        <translation>校正の書き込みを拒否: この校正は %1 のもので、このロガーの %2 のものではありません</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration file was read for another kind of model; open it again with this logger current</source>
        <translation>校正の書き込みを拒否: 校正ファイルは別の種類のモデル用に読み込まれました。このロガーを選択した状態で開き直してください</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>ロガーに校正をセット: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>ロガーから校正をクリア: </translation>
    </message>
    <message>
        <source>Calibration file not read: %1</source>
        <translation>校正ファイルを読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>Calibration file not saved: %1</source>
        <translation>校正ファイルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 基準校正ファイルを開く</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 ロガー校正パス</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 校正レポート PDF パス</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>CalReport 自動: 停止しました！</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>画面に合わせてズーム</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>ズームをリセット</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 は書き込まれませんでした。</translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>選択した開始オプションは、記録を終了する自動停止時刻を過ぎてから発生する可能性がありますのでご注意ください。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再開始</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>ロガーの設定を実行中です。</translation>
    </message>
    <message>
        <source>A firmware update is running.</source>
        <translation>ファームウェアの更新を実行中です。</translation>
    </message>
    <message>
        <source>Please wait: %1 is not finished yet.</source>
        <translation>お待ちください：%1 はまだ終わっていません。</translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>検証失敗、ロガー: </translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>パスワードが 16 バイトを超えています。</translation>
    </message>
    <message>
        <source>The sampling rate is 0: set it before configuring the logger.</source>
        <translation>サンプリングレートが 0 です: ロガーを設定する前に設定してください。</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>自動開始時刻を過ぎています。</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>自動停止時刻を過ぎています。</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>ロガー設定: </translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>ロガー検証中: </translation>
    </message>
    <message>
        <source>The logger template could not be written: </source>
        <translation>ロガーテンプレートを書き込めませんでした: </translation>
    </message>
    <message>
        <source>The logger template could not be written to the logger: </source>
        <translation>ロガーテンプレートをロガーに書き込めませんでした: </translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger: </source>
        <translation>時計コマンドをロガーに書き込めませんでした: </translation>
    </message>
    <message>
        <source>File not opened: </source>
        <translation>ファイルを開けませんでした: </translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>既知のロガーのデータファイルではありません</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>ファイルが破損しています</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>このホームパスは存在しません: </translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 は書き込まれませんでした: %2</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>保存しました:</translation>
    </message>
    <message>
        <source>The report table holds no rows of this logger.</source>
        <translation>レポート表にこのロガーの行がありません。</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 名前を付けて保存...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;テキストファイル (*.txt);;Excel ファイル (*.csv);;PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>グラフをクリップボードにコピーしました。</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 ホームパス</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 テンプレートファイルを開く</translation>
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
        <translation>レポートの終了はレポートの開始より後にしてください: %1</translation>
    </message>
    <message>
        <source>The graph shows no record of this recording.</source>
        <translation>グラフにこの記録のレコードが表示されていません。</translation>
    </message>
    <message>
        <source>The recording could not be read again: %1</source>
        <translation>記録を再度読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>A logger&apos;s own volume is not written: %1</source>
        <translation>ロガー自身のボリュームには書き込みません: %1</translation>
    </message>
    <message>
        <source>The range is longer than the recording of: %1</source>
        <translation>範囲が次の記録より長くなっています: %1</translation>
    </message>
    <message>
        <source>The text stays with %1 until it is saved.</source>
        <translation>テキストは保存するまで %1 に残ります。</translation>
    </message>
    <message>
        <source>The newest firmware could not be had from the update server.</source>
        <translation>更新サーバーから最新のファームウェアを取得できませんでした。</translation>
    </message>
    <message>
        <source> - not recorded in the audit trail</source>
        <translation> - 監査証跡に記録されていません</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Calibration not written: the logger changed while its calibration was fetched.</source>
        <translation>校正は書き込まれませんでした: 校正の取得中にロガーが変わりました。</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 ユーザー: %3 (#%4)</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>警告！

パスワードが正しくありません。再試行してください...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>このユーザー名は使用されています: </translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>タイムアウト変更: %1 分</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 バックアップ先パス</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>バックアップ完了。
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
成功</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>バックアップ失敗。
エラー</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 復元パス</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>復元失敗。
エラー</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>復元完了。
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
成功
アプリケーションを再起動してください...</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>start of the reassessment range</comment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>end of the reassessment range</comment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>再評価: %1/%2</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>停止、再開始待ち</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>遅延スタート中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>開始待ち</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>監視中</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>ロギング中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (ファイル)</translation>
    </message>
    <message>
        <source>The logged-in user has no right for this action.</source>
        <translation>ログイン中のユーザーには、この操作を行う権限がありません。</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>設定失敗、ロガー: </translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>設定失敗: </translation>
    </message>
    <message>
        <source>The maker&apos;s web site cannot be reached. Check the connection to the internet, then try again.</source>
        <translation>メーカーのウェブサイトに接続できません。インターネット接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Nothing will be written into the logger.</source>
        <translation>ロガーには何も書き込まれません。</translation>
    </message>
    <message>
        <source>The configuration tab does not show %1: nothing was written.</source>
        <translation>設定タブに %1 が表示されていません: 何も書き込まれていません。</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 cannot be kept at the sampling rate %2: type a shorter one. Nothing was written.</source>
        <translation>アラーム遅延または合計 %1 はサンプリング間隔 %2 では保持できません：より短い値を入力してください。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 is longer than the logger keeps at the sampling rate %2 (at most %3). Nothing was written.</source>
        <translation>アラーム遅延または合計 %1 は、サンプリング間隔 %2 でロガーが保持できる長さ（最大 %3）を超えています。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The start delay of %1 is longer than the editor holds: type a shorter one. Nothing was written.</source>
        <translation>開始遅延 %1 は入力欄で扱える長さを超えています：より短い値を入力してください。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>%1 holds no http or https address.</source>
        <translation>%1 には http または https のアドレスがありません。</translation>
    </message>
    <message>
        <source>The home page address was not used: %1</source>
        <translation>ホームページのアドレスは使用されませんでした: %1</translation>
    </message>
    <message>
        <source>The settings were not read; the program uses the default settings: %1</source>
        <translation>設定を読み込めませんでした。既定の設定を使用します: %1</translation>
    </message>
    <message>
        <source>%1 lies in the users folder %2, which only user administration writes.</source>
        <translation>%1 はユーザーフォルダー %2 内にあります。このフォルダーにはユーザー管理だけが書き込みます。</translation>
    </message>
    <message>
        <source>%1 leads through a link into the users folder %2, which only user administration writes.</source>
        <translation>%1 はリンクを経由してユーザーフォルダー %2 に通じています。このフォルダーにはユーザー管理だけが書き込みます。</translation>
    </message>
    <message>
        <source>%1 cannot be used: its links form a loop or a chain too long to follow.</source>
        <translation>%1 は使用できません: リンクがループしているか、たどれないほど長く連なっています。</translation>
    </message>
    <message>
        <source>%1 cannot be used: the link %2 on its way cannot be read.</source>
        <translation>%1 は使用できません: 途中のリンク %2 を読み取れません。</translation>
    </message>
    <message>
        <source> - the readings keep their recorded interval</source>
        <translation> - 測定値は記録時のサンプリング間隔を保持します</translation>
    </message>
    <message>
        <source>%1 lies in no folder for files: choose the home folder in the preferences.</source>
        <translation>%1 はファイル用のフォルダー内にありません。「環境設定」でホームパスを選択してください。</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 on its way is a link, not a folder</source>
        <translation>%1 に書き込めません: 途中のフォルダー %2 はフォルダーではなくリンクです</translation>
    </message>
    <message>
        <source>The profile %1 is no longer in the settings: it was removed in another window. Nothing was changed.</source>
        <translation>プロファイル %1 はもう設定にありません: 別のウィンドウで削除されました。何も変更されていません。</translation>
    </message>
    <message>
        <source>%1 was not written: only a name ending in .vxl, .txt, .csv or .pdf is saved.</source>
        <translation>%1 は書き込まれませんでした: 保存できるのは .vxl、.txt、.csv、.pdf で終わる名前だけです。</translation>
    </message>
    <message>
        <source>only a logger data file ending in .vxl is opened</source>
        <translation>開けるのは .vxl で終わるロガーのデータファイルだけです</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not received from the server: %2</source>
        <translation>%1 の校正日をサーバーから受信できませんでした: %2</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not taken from the server&apos;s answer: the logger was not configured.</source>
        <translation>%1 の校正日をサーバーの応答から取得できませんでした: ロガーは設定されていません。</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not sent to the server: %2</source>
        <translation>%1 の校正日をサーバーに送信できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>パスワードの最大長: 16 文字</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>ファイルではなく名前付きパイプ (FIFO) です</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>ファイルではなくソケットです</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>ファイルではなくデバイスです</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>ファイルではなくリンクです</translation>
    </message>
    <message>
        <source>%1; the new file is there all the same, though the disk did not confirm it</source>
        <translation>%1。ディスクの確認はありませんでしたが、新しいファイルはそこにあります</translation>
    </message>
</context>
<context>
    <name>SavedRecording</name>
    <message>
        <source>the file there holds another recording, which is kept</source>
        <translation>既存のファイルには別の記録が含まれているため、保持されます</translation>
    </message>
    <message>
        <source>%1 beside it may be another logger&apos;s, and is kept</source>
        <translation>隣の %1 は別のロガーのものである可能性があるため、保持されます</translation>
    </message>
    <message>
        <source>the file there may be another logger&apos;s, and is kept</source>
        <translation>既存のファイルは別のロガーのものである可能性があるため、保持されます</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>ロックファイル %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>The file reads back otherwise than it was written.</source>
        <translation>読み戻したファイルが書き込んだ内容と異なります。</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Input/output error</source>
        <translation>入出力エラー</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>デバイスに空き領域がありません</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスク クォータを超えました</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み取り専用のファイル システムです</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>この操作は許可されていません</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>ファイルまたはフォルダーがありません</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ファイルは既に存在します</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>シンボリック リンクの階層が多すぎます</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>ファイル ハンドルが古くなっています</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>利用可能なロックがありません</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>デバイスまたはアドレスがありません</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>デバイスがありません</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>デバイスまたはリソースが使用中です</translation>
    </message>
</context>
<context>
    <name>TabFill</name>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
</context>
<context>
    <name>UnfinishedWrite</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1.</source>
        <translation>%1 をロックできません。</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>%1 をロックできません: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
</context>
</TS>
