<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nombre de la aplicación</translation>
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
&lt;p&gt;&lt;b&gt;1.26.14&lt;/b&gt; - Preferencias página a página, con perfiles y archivo de intercambio de ajustes; botones de plantilla para la configuración en serie, protegidos por una contraseña de administrador con hash; cuadro «Acerca de».&lt;br /&gt;
&lt;b&gt;1.26.13&lt;/b&gt; - Registradores q4Mu y Q5: lectura, decodificación, archivos de datos y pestaña de configuración.&lt;br /&gt;
&lt;b&gt;1.26.12&lt;/b&gt; - Registradores q4Lcd: configuración, contraseña y ajustes de pantalla, escritura y verificación.&lt;br /&gt;
&lt;b&gt;1.26.11&lt;/b&gt; - Administración de usuarios con contraseñas con hash y registro de auditoría.&lt;br /&gt;
&lt;b&gt;1.26.10&lt;/b&gt; - Ventana principal, árbol de registradores, panel de estado y guardado automático.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>by the VexloManager developers</source>
        <translation>por los desarrolladores de VexloManager</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
</context>
<context>
    <name>CConfigureSequence</name>
    <message>
        <source>The logger was removed.</source>
        <translation>Se ha retirado el registrador.</translation>
    </message>
    <message>
        <source>This record is a document, not a plugged logger.</source>
        <translation>Este registro es un documento, no un registrador conectado.</translation>
    </message>
    <message>
        <source>The header read back differs.</source>
        <translation>La cabecera releída no coincide.</translation>
    </message>
    <message>
        <source>The PDF on the logger differs.</source>
        <translation>El PDF del registrador no coincide.</translation>
    </message>
    <message>
        <source>The logger clock was not set.</source>
        <translation>No se ha ajustado el reloj del registrador.</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>Hay una configuración de registrador en curso.</translation>
    </message>
    <message>
        <source>This logger cannot be configured by this program.</source>
        <translation>Este programa no puede configurar este registrador.</translation>
    </message>
    <message>
        <source>The logger could not be written.</source>
        <translation>No se ha podido escribir en el registrador.</translation>
    </message>
    <message>
        <source>The logger&apos;s memory file is no longer there.</source>
        <translation>El archivo de memoria del registrador ya no está.</translation>
    </message>
    <message>
        <source>No logger-side PDF template can be drawn for this logger.</source>
        <translation>No se puede crear ninguna plantilla PDF interna para este registrador.</translation>
    </message>
    <message>
        <source>The logger holds &quot;%1&quot; where &quot;%2&quot; was asked for.</source>
        <translation>El registrador contiene &quot;%1&quot; en lugar de &quot;%2&quot; solicitado.</translation>
    </message>
    <message>
        <source>The run could not be recorded before writing the logger: %1</source>
        <translation>No se pudo dejar constancia de la ejecución antes de escribir el registrador: %1</translation>
    </message>
    <message>
        <source>Nothing was sent to the logger: its state could not be read, or it changed meanwhile.</source>
        <translation>No se ha enviado nada al registrador: no se pudo leer su estado, o cambió entretanto.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>El servidor ha respondido con el estado %1.</translation>
    </message>
    <message>
        <source>The server sent more than %1 bytes: the transfer was stopped.</source>
        <translation>El servidor ha enviado más de %1 bytes: se ha detenido la transferencia.</translation>
    </message>
    <message>
        <source>The server sent nothing for %1 s.</source>
        <translation>El servidor no ha enviado nada durante %1 s.</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1 s: the transfer was stopped.</source>
        <translation>El servidor no terminó su respuesta en %1 s: la transferencia se detuvo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer broke off after %1 bytes.</source>
        <translation>La respuesta del servidor se ha interrumpido tras %1 bytes.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Nothing to write to %1</source>
        <translation>Nada que escribir en %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>No settings or no file name given.</source>
        <translation>No se han indicado ajustes o nombre de archivo.</translation>
    </message>
    <message>
        <source>There are no settings to export.</source>
        <translation>No hay ajustes que exportar.</translation>
    </message>
    <message>
        <source>The file is not a settings file.</source>
        <translation>El archivo no es un archivo de ajustes.</translation>
    </message>
    <message>
        <source>The file holds no settings.</source>
        <translation>El archivo no contiene ajustes.</translation>
    </message>
    <message>
        <source>Cannot write the settings to %1.</source>
        <translation>No se pueden escribir los ajustes en %1.</translation>
    </message>
    <message>
        <source>No setting is named %1.</source>
        <translation>Ningún ajuste se llama %1.</translation>
    </message>
    <message>
        <source>No folder is set for calibration files.</source>
        <translation>No hay carpeta definida para los archivos de calibración.</translation>
    </message>
    <message>
        <source>The calibration file could not be written: %1</source>
        <translation>No se ha podido escribir el archivo de calibración: %1</translation>
    </message>
    <message>
        <source>This is no calibration file: %1</source>
        <translation>No es un archivo de calibración: %1</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2 is not a finite number</source>
        <translation>El archivo de calibración %1 se rechaza: %2 no es un número finito</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>The file names no program version (Settings/appVersion): it holds no settings this program reads.</source>
        <translation>El archivo no indica ninguna versión del programa (Settings/appVersion): no contiene ajustes que este programa lea.</translation>
    </message>
    <message>
        <source>The file holds %1 profiles; the program keeps at most %2.</source>
        <translation>El archivo contiene %1 perfiles; el programa conserva como máximo %2.</translation>
    </message>
    <message>
        <source>The file holds no setting this program reads.</source>
        <translation>El archivo no contiene ningún ajuste que este programa lea.</translation>
    </message>
    <message>
        <source>The imported settings would take %1 KB, more than the %2 KB the settings file holds.</source>
        <translation>Los ajustes importados ocuparían %1 KB, más de los %2 KB que admite el archivo de ajustes.</translation>
    </message>
    <message>
        <source>Not taken, a value of the wrong type; their values here are kept: %1.</source>
        <translation>No se han tomado, valor de tipo incorrecto; se conservan sus valores actuales: %1.</translation>
    </message>
    <message>
        <source>Not settings of this program, left out: %1.</source>
        <translation>No son ajustes de este programa, se han omitido: %1.</translation>
    </message>
    <message>
        <source>Not in the file, their values here are kept: %1.</source>
        <translation>No están en el archivo, se conservan sus valores actuales: %1.</translation>
    </message>
    <message>
        <source>The settings hold %1 profiles; the program keeps the first %2, and the next save of the settings keeps only those.</source>
        <translation>Los ajustes contienen %1 perfiles; el programa conserva los %2 primeros, y al volver a guardar los ajustes solo se conservarán esos.</translation>
    </message>
    <message>
        <source>The settings file %1 was cut short; nothing is written to it until the settings are saved whole.</source>
        <translation>El archivo de ajustes %1 está cortado; no se escribe nada en él hasta que los ajustes se guarden completos.</translation>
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
        <translation>Versión de firmware actual:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nuevo archivo de firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nueva versión de firmware:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Comprobar firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Actualización de firmware... %1 %2</translation>
    </message>
    <message>
        <source>The firmware version cannot be read from this file.</source>
        <translation>No se puede leer la versión de firmware de este archivo.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir archivo</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vxf)</source>
        <translation>%1 (*.hex);;%2 (*.vxf)</translation>
    </message>
    <message>
        <source>Update server not reachable: no answer (network blocked?)</source>
        <translation>Servidor de actualizaciones inaccesible: sin respuesta (¿red bloqueada?)</translation>
    </message>
    <message>
        <source>Upgrade failed: </source>
        <translation>Error en la actualización: </translation>
    </message>
    <message>
        <source>The logger&apos;s settings are kept in %1</source>
        <translation>Los ajustes del registrador se guardan en %1</translation>
    </message>
    <message>
        <source>the dialog was closed during the update.</source>
        <translation>se cerró la ventana durante la actualización.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Esperando el reinicio del registrador...</translation>
    </message>
    <message>
        <source>the logger did not restart for the upgrade.</source>
        <translation>el registrador no se reinició para la actualización.</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Preparar la actualización de firmware</translation>
    </message>
    <message>
        <source>the logger did not come back for the upgrade.</source>
        <translation>el registrador no volvió para la actualización.</translation>
    </message>
    <message>
        <source>the logger did not restart after the upload.</source>
        <translation>el registrador no se reinició tras la transferencia.</translation>
    </message>
    <message>
        <source>this logger takes no firmware update.</source>
        <translation>este registrador no admite actualizaciones de firmware.</translation>
    </message>
    <message>
        <source>the logger is not connected.</source>
        <translation>el registrador no está conectado.</translation>
    </message>
    <message>
        <source>the firmware version cannot be read from the file.</source>
        <translation>no se puede leer la versión de firmware del archivo.</translation>
    </message>
    <message>
        <source>the logger&apos;s settings could not be saved to %1.</source>
        <translation>no se han podido guardar los ajustes del registrador en %1.</translation>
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
        <translation>el registrador se ha desconectado.</translation>
    </message>
    <message>
        <source>the upgrade request could not be written to the logger.</source>
        <translation>no se ha podido escribir la petición de actualización en el registrador.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Transfiriendo firmware...</translation>
    </message>
    <message>
        <source>the HEX file could not be converted.</source>
        <translation>no se ha podido convertir el archivo HEX.</translation>
    </message>
    <message>
        <source>the logger&apos;s clock could not be set.</source>
        <translation>no se ha podido ajustar el reloj del registrador.</translation>
    </message>
    <message>
        <source>the firmware could not be written to the logger.</source>
        <translation>no se ha podido escribir el firmware en el registrador.</translation>
    </message>
    <message>
        <source>the logger did not come back after the upload.</source>
        <translation>el registrador no volvió tras la transferencia.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Reconfigurando el registrador...</translation>
    </message>
    <message>
        <source>the saved settings could not be loaded.</source>
        <translation>no se han podido cargar los ajustes guardados.</translation>
    </message>
    <message>
        <source>there is no main window to write the configuration from.</source>
        <translation>no hay ventana principal desde la que escribir la configuración.</translation>
    </message>
    <message>
        <source>the configuration could not be written back to the logger.</source>
        <translation>no se ha podido volver a escribir la configuración en el registrador.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Actualización terminada...</translation>
    </message>
    <message>
        <source>Contacting the update server...</source>
        <translation>Conectando con el servidor de actualizaciones...</translation>
    </message>
    <message>
        <source>No online firmware available for this device / revision</source>
        <translation>No hay firmware en línea para este dispositivo / revisión</translation>
    </message>
    <message>
        <source>Update server not reachable: no network access, or blocked by a firewall/proxy</source>
        <translation>Servidor de actualizaciones inaccesible: sin acceso a la red o bloqueado por un cortafuegos/proxy</translation>
    </message>
    <message>
        <source>Server OK, latest firmware: %1 - downloading...</source>
        <translation>Servidor OK, último firmware: %1 - descargando...</translation>
    </message>
    <message>
        <source>Update server blocked: unexpected reply (company proxy or captive portal?)</source>
        <translation>Servidor de actualizaciones bloqueado: respuesta inesperada (¿proxy de empresa o portal cautivo?)</translation>
    </message>
    <message>
        <source>Firmware downloaded: %1</source>
        <translation>Firmware descargado: %1</translation>
    </message>
    <message>
        <source>the main window did not show the restored settings.</source>
        <translation>la ventana principal no ha mostrado los ajustes restaurados.</translation>
    </message>
    <message>
        <source>another logger was made current before the settings were written back.</source>
        <translation>otro registrador ha pasado a ser el actual antes de volver a escribir los ajustes.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Este archivo de firmware es para otra familia de registradores.</translation>
    </message>
    <message>
        <source>The firmware file cannot be changed while the update runs.</source>
        <translation>El archivo de firmware no se puede cambiar mientras se ejecuta la actualización.</translation>
    </message>
    <message>
        <source>the logger came back on firmware %1, not %2.</source>
        <translation>el registrador volvió con el firmware %1, no con %2.</translation>
    </message>
    <message>
        <source>The firmware file changed after it was chosen: it now holds %1, not %2.</source>
        <translation>El archivo de firmware cambió después de elegirlo: ahora contiene %1, no %2.</translation>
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
        <translation>Asegúrese de elegir la zona horaria local correcta.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Para cambiar la zona horaria, vaya a «Preferencias»</translation>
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
        <translation>Menú LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>N.º registros</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Fecha / hora</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Inicio / parada</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opciones LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Mostrar alarmas</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alternar temp./hum.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Hum. grande / temp. pequeña</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Mostrar temp./30 s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Rangos PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Fijar máx. / mín.</translation>
    </message>
    <message>
        <source>The logger holds the maximum %1 and the minimum %2, which the sensor&apos;s range %3 to %4 does not hold as a range: the boxes show the range that OK writes.</source>
        <translation>El registrador contiene el máximo %1 y el mínimo %2, que el rango del sensor de %3 a %4 no admite como rango: las casillas muestran el rango que escribe OK.</translation>
    </message>
</context>
<context>
    <name>CLoggerDriver</name>
    <message>
        <source>The logger at %1 is no longer the one read.</source>
        <translation>El registrador en %1 ya no es el que se leyó.</translation>
    </message>
    <message>
        <source>The logger gave no live readout in %1.</source>
        <translation>El registrador no dio ninguna lectura en directo en %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>This logger family has no data file.</source>
        <translation>Esta familia de registradores no tiene archivo de datos.</translation>
    </message>
    <message>
        <source>This logger family has no logger-side PDF.</source>
        <translation>Esta familia de registradores no tiene PDF interno.</translation>
    </message>
    <message>
        <source>This logger family cannot be configured.</source>
        <translation>Esta familia de registradores no se puede configurar.</translation>
    </message>
    <message>
        <source>This logger family takes no commands.</source>
        <translation>Esta familia de registradores no admite comandos.</translation>
    </message>
    <message>
        <source>This logger takes no firmware update.</source>
        <translation>Este registrador no admite actualizaciones de firmware.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 is no longer there.</source>
        <translation>El archivo %1 del registrador ya no existe.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 does not hold the firmware written to it.</source>
        <translation>El archivo %1 del registrador no contiene el firmware que se escribió en él.</translation>
    </message>
    <message>
        <source>The firmware image is a %1 image; this logger takes the %2 image.</source>
        <translation>La imagen de firmware es una imagen %1; este registrador necesita la imagen %2.</translation>
    </message>
    <message>
        <source>The firmware image holds %1 bytes; the %2 image this logger takes holds %3.</source>
        <translation>La imagen de firmware tiene %1 bytes; la imagen %2 que necesita este registrador tiene %3.</translation>
    </message>
    <message>
        <source>%1 is no &quot;.hex&quot; firmware file.</source>
        <translation>%1 no es un archivo de firmware «.hex».</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be opened.</source>
        <translation>No se puede abrir el archivo de firmware %1.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be opened.</source>
        <translation>No se puede abrir la imagen de firmware %1.</translation>
    </message>
    <message>
        <source>The check sum at 0x%1 of the firmware image does not match its bytes.</source>
        <translation>La suma de comprobación en 0x%1 de la imagen de firmware no coincide con sus bytes.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its major number is 0.</source>
        <translation>La imagen de firmware no lleva versión: su número de versión principal es 0.</translation>
    </message>
    <message>
        <source>The logger offers no &quot;.TXT&quot; file beside %1 to take the firmware.</source>
        <translation>El registrador no ofrece ningún archivo «.TXT» junto a %1 para recibir el firmware.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file is no Intel HEX record.</source>
        <translation>La línea %1 del archivo de firmware no es un registro Intel HEX.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file fails its record check.</source>
        <translation>La suma de comprobación del registro de la línea %1 del archivo de firmware no es correcta.</translation>
    </message>
    <message>
        <source>The firmware file does not close with the end record &quot;:00000001FF&quot;.</source>
        <translation>El archivo de firmware no termina con el registro de fin «:00000001FF».</translation>
    </message>
    <message>
        <source>Cannot open the logger template %1.</source>
        <translation>No se puede abrir la plantilla del registrador %1.</translation>
    </message>
    <message>
        <source>The logger template is too large for the logger&apos;s field table.</source>
        <translation>La plantilla del registrador es demasiado grande para la tabla de campos del registrador.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1.</source>
        <translation>Falta el campo %1 en la plantilla del registrador.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1 on %2.</source>
        <translation>Falta el campo %1 en la %2 de la plantilla del registrador.</translation>
    </message>
    <message>
        <source>The field %1 of the logger template has no width.</source>
        <translation>El campo %1 de la plantilla del registrador no tiene anchura.</translation>
    </message>
    <message>
        <source>sample curve</source>
        <translation>curva de medidas</translation>
    </message>
    <message>
        <source>second sample curve</source>
        <translation>segunda curva de medidas</translation>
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
        <translation>línea de alarma %1</translation>
    </message>
    <message>
        <source>The firmware image %1 is already there and differs from the image of %2: it was not replaced. Move or remove it, then choose the HEX file again.</source>
        <translation>La imagen de firmware %1 ya existe y difiere de la imagen de %2: no se ha reemplazado. Muévala o elimínela y vuelva a elegir el archivo HEX.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the start of the code at 0x%1.</source>
        <translation>El archivo de firmware no contiene firmware para este registrador: sus registros no llegan al inicio del código en 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the version block at 0x%1.</source>
        <translation>El archivo de firmware no contiene firmware para este registrador: sus registros no llegan al bloque de versión en 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file carries no check sum of its own: its records do not reach 0x%1.</source>
        <translation>El archivo de firmware no lleva suma de comprobación propia: sus registros no llegan a 0x%1.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its version block is erased.</source>
        <translation>La imagen de firmware no lleva versión: su bloque de versión está borrado.</translation>
    </message>
    <message>
        <source>The firmware image holds no firmware: its code area is erased.</source>
        <translation>La imagen de firmware no contiene firmware: su área de código está borrada.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Este archivo de firmware es para otra familia de registradores.</translation>
    </message>
    <message>
        <source>The name of the firmware file does not say which logger family it is for, and a %1 image cannot be told from another family&apos;s by its bytes. Only a file named as the maker names its images, beginning with %2, is taken.</source>
        <translation>El nombre del archivo de firmware no indica para qué familia de registradores es, y una imagen %1 no se distingue por sus bytes de la de otra familia. Solo se acepta un archivo nombrado como el fabricante nombra sus imágenes, que empiece por %2.</translation>
    </message>
    <message>
        <source>The logger on this volume is not the one that was read: its family, model or serial changed since. Nothing was written to it: plug it in again to read it.</source>
        <translation>El registrador de este volumen no es el que se leyó: su familia, modelo o número de serie ha cambiado desde entonces. No se ha escrito nada en él: vuelva a conectarlo para leerlo.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be written: %2</source>
        <translation>No se puede escribir la imagen de firmware %1: %2</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>No se ha encontrado el archivo de calibración en el servidor.</translation>
    </message>
    <message>
        <source>Calibration file could not be loaded from the server.</source>
        <translation>No se ha podido cargar el archivo de calibración desde el servidor.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>No se ha encontrado información de actualización en el servidor:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Esta aplicación está actualizada: </translation>
    </message>
    <message>
        <source>Force Update</source>
        <translation>Forzar actualización</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Está disponible esta nueva versión: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>¿Desea instalar esta actualización?</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Recargar registrador: </translation>
    </message>
    <message>
        <source>Logger not read: %1</source>
        <translation>Registrador no leído: %1</translation>
    </message>
    <message>
        <source>Calibration file is not the one asked for: </source>
        <translation>El archivo de calibración no es el solicitado: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Los archivos se han guardado correctamente:</translation>
    </message>
    <message>
        <source>User administration was not changed: the audit trail could not be written.</source>
        <translation>La administración de usuarios no se ha cambiado: no se pudo escribir el registro de auditoría.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Esta carpeta base no existe: %1</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>No se ha escrito %1.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>No se ha escrito %1: %2</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read; the program uses the default settings.</source>
        <translation>No se ha podido leer el archivo de ajustes %1; el programa usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>It could not be kept aside: %1</source>
        <translation>No se ha podido apartar: %1</translation>
    </message>
    <message>
        <source>Its bytes were kept as %1.</source>
        <translation>Su contenido se ha guardado como %1.</translation>
    </message>
    <message>
        <source>User administration stays on with the users file %1.</source>
        <translation>La administración de usuarios sigue activada con el archivo de usuarios %1.</translation>
    </message>
    <message>
        <source>The settings file %1 was not found; the program uses the default settings.</source>
        <translation>No se ha encontrado el archivo de ajustes %1; el programa usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>It was cut inside the name of the user administration folder, of which &quot;%1&quot; is left: user administration stays on, and nobody can log in until the settings file names that folder again.</source>
        <translation>Se cortó dentro del nombre de la carpeta de administración de usuarios, de la que queda &quot;%1&quot;: la administración de usuarios sigue activa y nadie puede iniciar sesión hasta que el archivo de ajustes vuelva a nombrar esa carpeta.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail yet: %1</source>
        <translation>Aún no consta en el registro de auditoría: %1</translation>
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
        <translation>Sin contraseña</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Establecer contraseña</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Repita la nueva contraseña</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Registrador / archivo protegido con contraseña.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumen / Estadísticas</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total registros:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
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
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número de viaje:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viajes restantes:</translation>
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
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética media:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores activos:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duración del viaje:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>T. en espec.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Detenido por:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Archivo creado el:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N.º serie sensor:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humedad máxima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humedad mínima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humedad media:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nombre del equipo:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de equipo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>H. verano</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Vers. firmware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versión de software:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiple</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unidad temp.:</translation>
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
        <translation>Rango temp.:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Int. muestreo:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Retardo de inicio:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parámetro no definido</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Inicio programado:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Parada programada:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Especificaciones &amp; configuración</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Vexlo.</source>
        <translation>Este q4Lcd, con una exactitud de +/-0,3°C de -40°C a +80°C (+/-0,6°F de -40°F a +176°F) y una resolución de 0,01°C (°F), se ha probado en la cámara climática de Vexlo.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Un solo uso temp. int.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Multiuso temp./hum.</translation>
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
        <translation>Tratamiento térmico Vexlo  Archivo creado:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Informe de calidad           Archivo creado el:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Declaración de exactitud: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>El equipo de referencia utilizado es trazable al National Institute of Standards and Technology. Equipo:</translation>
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
        <translation>ALARMA</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>En retardo de inicio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Temporizador de inicio</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria llena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>N.º registros alcanzado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicio</translation>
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
        <translation>Hum.</translation>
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
        <translation>Fuera espec.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configurado por:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configurado el:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Próx. calibración:</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Hora/fecha (dd/mm/aa)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>N.º lecturas</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Dur. viaje conf.:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmas (tiempo sobre / bajo los límites)</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q4Lcd tiene una exactitud de +/-0,3°C de -40°C a +80°C (+/-0,6°F de -40°F a +176°F) y una resolución de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Archivo creado por:</translation>
    </message>
    <message>
        <source>No channel of this logger is shown: the report would have no page.</source>
        <translation>No se muestra ningún canal de este registrador: el informe no tendría páginas.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Este q4Lcd tiene una exactitud de ±2,0%RH de 0%RH a 90%RH.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Este q4Lcd tiene una exactitud de ±0,2°C de -40°C a +80°C y una resolución de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Este q4Lcd tiene una exactitud de ±0,3°C de -40°C a +130°C.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Este q4Lcd tiene una exactitud de ±0,3°C de -40°C a +80°C.</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Humedad %HR</translation>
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
        <translation>Multiuso T/hum. int.</translation>
    </message>
    <message>
        <source>This q4Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Este q4Mu, con una exactitud típ. de temperatura de +/-0,2°C de -40°C a +80°C (-40°F a +176°F), un tiempo de respuesta (T63%) de 2 s y una resolución de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q4Mu tiene una exactitud de +/-0,3°C de -40°C a +80°C (+/-0,6°F de -40°F a +176°F) y una resolución de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Este q4Lcd, con una exactitud de +/-0,3°C de -40°C a +80°C (+/-0,6°F de -40°F a +176°F) y una resolución de 0,01°C (°F), se ha calibrado en la cámara de calibración de Vexlo.</translation>
    </message>
    <message>
        <source>This q4Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este q4Lcd, con una exactitud típ. de humedad relativa de 1,8 %RH de 0 a 100%RH, un tiempo de respuesta (T63%) de 4 s y una resolución de 0,01 %RH.</translation>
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
        <translation>Estado de alarmas/estadísticas</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calibración:</translation>
    </message>
    <message>
        <source>This jCase with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Orvand Recorders Calibration Chamber.</source>
        <translation>Este jCase, con una exactitud de +/-0,5°C de -40°C a -10°C, +/-0,3°C de -10°C a 80°C (+/-0,9°F de -40°F a 14°F, +/-0,6°F de 14°F a 176°F) y una resolución de 0,01°C (°F), se ha calibrado en temperatura en la cámara de calibración de Orvand Recorders.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º serie</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código producto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source> #    Serial        Product Code           Description</source>
        <translation> #    N.º serie     Código producto        Descripción</translation>
    </message>
    <message>
        <source>None of the selected loggers is a q4LcdMu logger that can be read.</source>
        <translation>Ninguno de los registradores seleccionados es un q4LcdMu legible.</translation>
    </message>
    <message>
        <source>The first selected logger shows neither temperature nor humidity: the report would have no page.</source>
        <translation>El primer registrador seleccionado no muestra ni temperatura ni humedad: el informe no tendría páginas.</translation>
    </message>
    <message>
        <source>the recordings lie too far apart for one time axis</source>
        <translation>las grabaciones están demasiado separadas para un solo eje de tiempo</translation>
    </message>
    <message>
        <source>the first logger&apos;s sampling interval is 0</source>
        <translation>el intervalo de muestreo del primer registrador es 0</translation>
    </message>
    <message>
        <source>no logger has a start time</source>
        <translation>ningún registrador tiene hora de inicio</translation>
    </message>
    <message>
        <source>The selected loggers have no common time axis: %1.</source>
        <translation>Los registradores seleccionados no tienen un eje de tiempo común: %1.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>No se ha podido iniciar el documento PDF.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Inicio del ciclo:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Fin del ciclo:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Duración del ciclo:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>N.º registradores:</translation>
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
        <translation>Puntos altos &amp; bajos</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Puntos calientes &amp; fríos</translation>
    </message>
    <message>
        <source>Dataset:</source>
        <translation>Conjunto de datos:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>El equipo de referencia utilizado es trazable al National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Rango hum.:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Este q4Lcd, con una exactitud de +/-0,2°C de -40°C a +80°C (+/-0,6°F de -40°F a +176°F) y una resolución de 0,01°C (°F), se ha calibrado en la cámara de calibración de Vexlo.</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q4Lcd, con una exactitud de +/-0,3°C de -40°C a +80°C (+/-0,6°F de -40°F a +176°F) y una resolución de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Este q4Mu, con una exactitud de +/-0,3°C de -40°C a +80°C (+/-0,6°F de -40°F a +176°F) y una resolución de 0,01°C (°F), se ha calibrado en la cámara de calibración de Vexlo.</translation>
    </message>
    <message>
        <source>This q4HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q4HT, con una exactitud de +/-0,2°C de -40°C a +125°C (-40°F a +257°F) y una resolución de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este q4MuH, con una exactitud típ. de humedad relativa de 1,8 %RH de 0 a 100%RH, un tiempo de respuesta (T63%) de 4 s y una resolución de 0,01 %RH.</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este q4Mu, con una exactitud de +/-0,3°C de -40°C a +80°C (+/-0,6°F de -40°F a +176°F) y una resolución de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>No %1 logger to make a report template for.</source>
        <translation>No hay ningún registrador %1 para el que crear una plantilla de informe.</translation>
    </message>
    <message>
        <source>The PDF library could not start the report template.</source>
        <translation>La biblioteca PDF no ha podido iniciar la plantilla de informe.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its report fields. Change the text and configure again.</source>
        <translation>%1 «%2» contiene «%3», que el registrador tomaría por uno de sus campos de informe. Cambie el texto y vuelva a configurar.</translation>
    </message>
    <message>
        <source>The PDF library could not write the report template.</source>
        <translation>La biblioteca PDF no ha podido escribir la plantilla de informe.</translation>
    </message>
    <message>
        <source>The report template has %1 bytes; the logger can address only %2.</source>
        <translation>La plantilla de informe tiene %1 bytes; el registrador solo puede direccionar %2.</translation>
    </message>
    <message>
        <source>its curves</source>
        <translation>sus curvas</translation>
    </message>
    <message>
        <source>its histogram</source>
        <translation>su histograma</translation>
    </message>
    <message>
        <source>its bookmark marks</source>
        <translation>sus marcas de marcador</translation>
    </message>
    <message>
        <source>its limit lines</source>
        <translation>sus líneas de límite</translation>
    </message>
    <message>
        <source>The report template does not hold %1 where the logger looks for it.</source>
        <translation>La plantilla de informe no contiene %1 donde el registrador lo busca.</translation>
    </message>
    <message>
        <source>The report template could not be written to %1: %2</source>
        <translation>No se ha podido escribir la plantilla de informe en %1: %2</translation>
    </message>
    <message>
        <source>No logger of the selection has readings.</source>
        <translation>Ningún registrador de la selección tiene lecturas.</translation>
    </message>
    <message>
        <source>The loggers have no common time axis.</source>
        <translation>Los registradores no tienen un eje de tiempo común.</translation>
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
        <translation>Humedad interna (%RH)</translation>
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
        <translation>Fecha y hora</translation>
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
        <translation>Humedad (%RH)</translation>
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
        <translation>Esperando n.º de serie (código de barras)</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>Parada %1...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Terminado...</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>ERROR...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Versión de firmware: ERROR </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Doble comprobación: OK</translation>
    </message>
    <message>
        <source> Double Check: ERROR</source>
        <translation> Doble comprobación: ERROR</translation>
    </message>
    <message>
        <source> Not enough data</source>
        <translation> Datos insuficientes</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Leer sensor</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
¡¡¡Este registrador no está configurado!!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>ERROR de temperatura = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>ERROR de humedad = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Fecha y hora del registrador=%1
incorrectas: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Comprobar versión</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Comprobar versión: ERROR</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Error de tipo de registrador. Plantilla=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Cargar plantilla: </translation>
    </message>
    <message>
        <source>ERROR: the production template gives no password</source>
        <translation>ERROR: la plantilla de producción no indica contraseña</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Obtener ajustes de calibración del servidor</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>ERROR: no se encuentra el archivo de calibración...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obtener fechas de calibración</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Configurar registrador</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Doble comprobación...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Apagar registrador</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Comprobar historial</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Guardar VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>The production log has no application to write through.</source>
        <translation>El registro de producción no tiene aplicación a través de la que escribir.</translation>
    </message>
    <message>
        <source>The production log line was not written: %1</source>
        <translation>No se ha escrito la línea del registro de producción: %1</translation>
    </message>
    <message>
        <source>Not written to the production log yet, another program holds it: %1</source>
        <translation>Aún no escrito en el registro de producción, otro programa lo retiene: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds were not kept for the next start: %1</source>
        <translation>Las líneas del registro de producción que retiene otro programa no se guardaron para el próximo inicio: %1</translation>
    </message>
    <message>
        <source>The production log line another program holds is not kept for the next start yet: %1</source>
        <translation>La línea del registro de producción que retiene otro programa aún no se ha guardado para el próximo inicio: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds are kept for the next start now.</source>
        <translation>Las líneas del registro de producción que retiene otro programa ya están guardadas para el próximo inicio.</translation>
    </message>
    <message>
        <source>The PDF report was not written.</source>
        <translation>No se ha escrito el informe PDF.</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>No se ha escrito %1.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>No se ha escrito %1: %2</translation>
    </message>
    <message>
        <source>Production switched off before the end of the run</source>
        <translation>Producción desactivada antes del final de la ejecución</translation>
    </message>
    <message>
        <source>Another logger plugged in before the end of the run</source>
        <translation>Otro registrador conectado antes del final de la ejecución</translation>
    </message>
    <message>
        <source>Logger removed before the end of the run</source>
        <translation>Registrador retirado antes del final de la ejecución</translation>
    </message>
    <message>
        <source>Logger not of the production model</source>
        <translation>El registrador no es del modelo de producción</translation>
    </message>
    <message>
        <source>Template not loaded</source>
        <translation>Plantilla no cargada</translation>
    </message>
    <message>
        <source>Calibration not written</source>
        <translation>Calibración no escrita</translation>
    </message>
    <message>
        <source>Logger not turned off</source>
        <translation>Registrador no apagado</translation>
    </message>
    <message>
        <source>Logger not stopped</source>
        <translation>Registrador no detenido</translation>
    </message>
    <message>
        <source>Logger&apos;s clock not read</source>
        <translation>Reloj del registrador no leído</translation>
    </message>
    <message>
        <source>No production serial to give the logger</source>
        <translation>No hay número de serie de producción para asignar al registrador</translation>
    </message>
    <message>
        <source>The production serial %1 does not fit the logger&apos;s serial field</source>
        <translation>El número de serie de producción %1 no cabe en el campo de número de serie del registrador</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number.</source>
        <translation>El límite de producción &quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <source>Program closed before the end of the run</source>
        <translation>Programa cerrado antes del final de la ejecución</translation>
    </message>
    <message>
        <source>The production serial %1 was given to another logger</source>
        <translation>El número de serie de producción %1 ya se dio a otro registrador</translation>
    </message>
    <message>
        <source>The production serial %1 was not checked against the production log: %2</source>
        <translation>El número de serie de producción %1 no se comprobó en el registro de producción: %2</translation>
    </message>
    <message>
        <source>Template not of the logger&apos;s type</source>
        <translation>Plantilla de un tipo distinto del registrador</translation>
    </message>
    <message>
        <source>The production template gives no password</source>
        <translation>La plantilla de producción no da ninguna contraseña</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>Archivo de calibración no encontrado</translation>
    </message>
    <message>
        <source>Logger not the window&apos;s current one</source>
        <translation>El registrador no es el actual de la ventana</translation>
    </message>
    <message>
        <source>The production serial %1 could not be stored</source>
        <translation>No se pudo guardar el número de serie de producción %1</translation>
    </message>
    <message>
        <source>The next description number could not be stored</source>
        <translation>No se pudo guardar el siguiente número de descripción</translation>
    </message>
    <message>
        <source>Logger not configured</source>
        <translation>Registrador no configurado</translation>
    </message>
    <message>
        <source>The production description number %1 was given to another logger</source>
        <translation>El número de descripción de producción %1 ya se dio a otro registrador</translation>
    </message>
    <message>
        <source>%1 is no folder the given serials and numbers can be kept in</source>
        <translation>%1 no es una carpeta en la que se puedan guardar los números de serie y números dados</translation>
    </message>
    <message>
        <source>The production log cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>El registro de producción no puede recibir la línea de esta ejecución, así que no se escribe nada en el registrador: %1</translation>
    </message>
    <message>
        <source>The production folder %1 cannot be found.</source>
        <translation>No se encuentra la carpeta de producción %1.</translation>
    </message>
    <message>
        <source>The production folder %1 is no longer the folder this run began with, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>La carpeta de producción %1 ya no es la carpeta con la que empezó esta ejecución, como ocurre cuando la carpeta de red en la que está deja de estar montada.</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Ajustes predeterminados</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Carpeta base</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Crear subcarpeta por:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Fecha (aaaammdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nombre de archivo tras el separador &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hora del Este - Ontario &amp;amp; Quebec - mayoría de lugares&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Hora actual en la ubicación indicada:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unidad de temperatura:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separador CSV de Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Decimal de Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energía de activación MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Retardo botón inicio (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Desactivar actualización auto.</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Al detectar un registrador</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Mostrar pestaña</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Añadir fecha y hora al nombre de archivo.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Guardar VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Recarga auto.</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Pitido botón</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Pitido alarma</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doble comprobación</translation>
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
        <translation>Color / grosor / temas</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curva n.º 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarma muy alta</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarma alta</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarma baja</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarma muy baja</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Ajustar zoom a la pantalla</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estadísticas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabla de estadísticas</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Mostrar leyendas</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Número de serie (multienlace)</translation>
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
        <translation>Estilo líneas</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Estilo relleno</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opciones de datos:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Añadir especificaciones</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Añadir alarmas</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Añadir estadísticas</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Añadir datos</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Sin colores</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Texto en color</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Fondo en color</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multienlace: sincr. por fecha y hora</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multienlace: sincr. desde el primer registro</translation>
    </message>
    <message>
        <source>Round multi-selection time</source>
        <translation>Redondear hora en multiselección</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Color / grosor PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Rangos X &amp;&amp; Y del PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Rango manual</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Rango del gráfico</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>Inicio X</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>Fin X</translation>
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
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y máx. (%HR)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y mín. (%HR)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Opciones PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Añadir los datos al PDF creado por esta aplicación</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Añadir MKT al informe de multiselección</translation>
    </message>
    <message>
        <source>Add Legend Table</source>
        <translation>Añadir tabla de leyenda</translation>
    </message>
    <message>
        <source>Fill multi-selection traces in the graph</source>
        <translation>Rellenar trazas de multiselección en el gráfico</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Abrir el PDF al crearlo</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modo datos brutos</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T int.=ajustada / T ext.=bruta</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forzar LCD encendido</translation>
    </message>
    <message>
        <source>Calibration As Found (the calibration file is saved in the logger data-file path)</source>
        <translation>Calibración tal como se encontró (archivo guardado en la carpeta de datos del registrador)</translation>
    </message>
    <message>
        <source>Disable calibration integrity check (force accept)</source>
        <translation>Desactivar la comprobación de integridad de la calibración (forzar aceptación)</translation>
    </message>
    <message>
        <source>The integrity check still runs and is reported, but it no longer blocks the PDF/ini generation or the write to the logger</source>
        <translation>La comprobación de integridad se sigue ejecutando y se informa de ella, pero ya no bloquea la creación del PDF/ini ni la escritura en el registrador</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Usuario / admin.</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Carpeta de ajustes de usuario / admin.</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Equipo local</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Carpeta remota</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin.</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Dirección del servidor CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Usuario FTP de CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Contraseña FTP de CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Editar perfiles</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Archivo de plantilla:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportar todo</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importar todo</translation>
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
        <translation>Hora actual en la ubicación indicada: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Horario de verano vigente</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Carpeta base</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Reinicie la aplicación.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Carpeta de calibración</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Carpeta de usuario / admin.</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir archivo de plantilla</translation>
    </message>
    <message>
        <source>The profiles could not be written to %1.</source>
        <translation>No se han podido escribir los perfiles en %1.</translation>
    </message>
    <message>
        <source>%1 holds no list of profiles; the profiles are kept.</source>
        <translation>%1 no contiene ninguna lista de perfiles; se conservan los perfiles.</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exportar ajustes</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Ajustes exportados correctamente.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Error al exportar los ajustes.</translation>
    </message>
    <message>
        <source>Only an administrator can import settings while user administration is on.</source>
        <translation>Solo un administrador puede importar ajustes con la administración de usuarios activada.</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importar ajustes</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Error al importar los ajustes.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Ajustes importados correctamente.</translation>
    </message>
    <message>
        <source>The activation energy is a number of kJ/mol from %1 to %2: &quot;%3&quot; was not taken.</source>
        <translation>La energía de activación es un número en kJ/mol de %1 a %2: no se ha tomado &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1 holds %2 profiles; the program keeps at most %3. The profiles are kept.</source>
        <translation>%1 contiene %2 perfiles; el programa conserva como máximo %3. Se conservan los perfiles actuales.</translation>
    </message>
    <message>
        <source>The profiles of %1 would take %2 KB of settings, more than the %3 KB the settings file holds. The profiles are kept.</source>
        <translation>Los perfiles de %1 ocuparían %2 KB de ajustes, más de los %3 KB que admite el archivo de ajustes. Se conservan los perfiles actuales.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Especificaciones &amp; configuración</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmas (tiempo sobre / bajo los límites)</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumen / Estadísticas</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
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
        <translation>HR interna %</translation>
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
        <translation>Parámetro no definido</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nombre del equipo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Vers. firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número de viaje:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viajes restantes:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Múltiple:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unidad temp.:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Rango temp.:</translation>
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
        <translation>Unidad hum.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Rango hum.:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Unidad lux:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Rango luz:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total registros:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Int. muestreo:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Retardo de inicio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Inicio programado:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Parada programada:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Duración de la grabación:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Próxima calibración:</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarma muy alta:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarma alta:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarma baja:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarma muy baja:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Retardo consecutivo antes de alarma muy alta:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Retardo consecutivo antes de alarma alta:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Retardo consecutivo antes de alarma baja:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Retardo consecutivo antes de alarma muy baja:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Retardo total antes de alarma muy alta:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Retardo total antes de alarma alta:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Retardo total antes de alarma baja:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Retardo total antes de alarma muy baja:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Fuera de especificación muy alto:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Fuera de especificación alto:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Fuera de especificación bajo:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Fuera de especificación muy bajo:</translation>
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
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinética media:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores activos:</translation>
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
        <translation>Temporizador de inicio</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Detenido por:</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria llena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>N.º registros alcanzado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporizador de parada</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>En retardo de inicio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duración del viaje:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tiempo dentro de especificaciones:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Descargado el:</translation>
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
        <translation>N.º serie sensor:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calibración:</translation>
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
        <translation>Plantilla n.º</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Plantilla:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Plantilla n.º %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir archivo</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir archivo de plantilla</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>The user administration folder %1 cannot be reached.</source>
        <translation>No se puede acceder a la carpeta de administración de usuarios %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: no file services.</source>
        <translation>No se puede escribir el archivo %1: no hay servicios de archivos.</translation>
    </message>
    <message>
        <source>The users file was restored; restart the application before changing users.</source>
        <translation>Se ha restaurado el archivo de usuarios; reinicie la aplicación antes de modificar usuarios.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: no scrambler.</source>
        <translation>No se puede escribir el archivo de usuarios %1: no hay codificador.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: a field could not be enciphered.</source>
        <translation>No se puede escribir el archivo de usuarios %1: no se ha podido cifrar un campo.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written.</source>
        <translation>No se puede escribir el archivo de usuarios %1.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: no scrambler.</source>
        <translation>No se puede leer el archivo de usuarios %1: no hay codificador.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: no file services.</source>
        <translation>No se puede escribir el registro de auditoría: no hay servicios de archivos.</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>La carpeta de copia de seguridad %1 no existe.</translation>
    </message>
    <message>
        <source>The file %1 cannot be replaced: %2</source>
        <translation>No se puede sustituir el archivo %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no backup.</source>
        <translation>La carpeta %1 no contiene ninguna copia de seguridad.</translation>
    </message>
    <message>
        <source>The backup in %1 has no valid check.txt.</source>
        <translation>La copia de seguridad de %1 no tiene un check.txt válido.</translation>
    </message>
    <message>
        <source>The backup in %1 does not match its check.txt.</source>
        <translation>La copia de seguridad de %1 no coincide con su check.txt.</translation>
    </message>
    <message>
        <source>The users file %1 holds no user who can log in. Restore it from a backup.</source>
        <translation>El archivo de usuarios %1 no contiene ningún usuario que pueda iniciar sesión. Restáurelo desde una copia de seguridad.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Solo un administrador puede hacer esto.</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>La contraseña debe tener al menos 6 caracteres, con al menos 1 cifra y 1 mayúscula.</translation>
    </message>
    <message>
        <source>No such user.</source>
        <translation>El usuario no existe.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>¡Atención!

Contraseña incorrecta, inténtelo de nuevo...</translation>
    </message>
    <message>
        <source>The new password must differ from the current and the previous password.</source>
        <translation>La nueva contraseña debe ser distinta de la actual y de la anterior.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Este nombre de usuario ya existe: </translation>
    </message>
    <message>
        <source>The default administrator cannot be removed.</source>
        <translation>No se puede eliminar el administrador predeterminado.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be removed.</source>
        <translation>No se puede eliminar el usuario que ha iniciado sesión.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Restore a backup: copy &quot;ua.bin&quot; from the backup folder into %2 as &quot;.ua.bin&quot;.</source>
        <translation>El archivo de usuarios %1 está dañado. Restaure una copia de seguridad: copie «ua.bin» de la carpeta de copia en %2 con el nombre «.ua.bin».</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds no users file and no audit trail.</source>
        <translation>No se ha copiado nada: la carpeta %1 no contiene archivo de usuarios ni registro de auditoría.</translation>
    </message>
    <message>
        <source>Nothing was restored: the file %1 cannot be read.</source>
        <translation>No se ha restaurado nada: no se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 does not begin with its copy %2 in the backup. An audit trail file is never overwritten or shortened; compare the two files.</source>
        <translation>No se ha restaurado nada: %1 no empieza por su copia %2 de la copia de seguridad. Un archivo del registro de auditoría nunca se sobrescribe ni se acorta; compare los dos archivos.</translation>
    </message>
    <message>
        <source>The default administrator cannot be made inactive.</source>
        <translation>No se puede desactivar el administrador predeterminado.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be made inactive.</source>
        <translation>No se puede desactivar el usuario que ha iniciado sesión.</translation>
    </message>
    <message>
        <source>A backup cannot be written into the user administration folder %1 or a folder inside it. Choose another folder.</source>
        <translation>No se puede escribir una copia de seguridad en la carpeta de administración de usuarios %1 ni en una carpeta dentro de ella. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>This user name cannot be kept: %1
A name containing &quot;New User&quot; is only for a user being created.</source>
        <translation>Este nombre de usuario no se puede conservar: %1
Un nombre que contiene &quot;New User&quot; solo es para un usuario que se está creando.</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds user administration files that would not be part of this backup (%2). Choose an empty folder.</source>
        <translation>No se ha hecho ninguna copia: la carpeta %1 contiene archivos de administración de usuarios que no formarían parte de esta copia (%2). Elija una carpeta vacía.</translation>
    </message>
    <message>
        <source>The backup in %1 cannot be restored: %2</source>
        <translation>La copia de %1 no se puede restaurar: %2</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>No se ha hecho ninguna copia: %1</translation>
    </message>
    <message>
        <source>Nothing was backed up: the backup needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>No se ha hecho ninguna copia: la copia necesita %1 bytes y %2 tiene %3 bytes libres.</translation>
    </message>
    <message>
        <source>Nothing was restored: the restore needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>No se ha restaurado nada: la restauración necesita %1 bytes y %2 tiene %3 bytes libres.</translation>
    </message>
    <message>
        <source>The users file %1 is being changed by another program; nothing was saved. Try again.</source>
        <translation>Otro programa está modificando el archivo de usuarios %1; no se ha guardado nada. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The user %1 was changed meanwhile in another window or on another computer, and nothing was saved. The list now shows the users file as it is: make the change again if it is still needed.</source>
        <translation>El usuario %1 se ha modificado entretanto en otra ventana o en otro ordenador, y no se ha guardado nada. La lista muestra ahora el archivo de usuarios tal como está: vuelva a hacer el cambio si aún es necesario.</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1 is a link or not a file. Remove it or choose another folder.</source>
        <translation>No se ha hecho ninguna copia: %1 es un enlace o no es un archivo. Elimínelo o elija otra carpeta.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 is a link, not a file.</source>
        <translation>No se ha restaurado nada: %1 es un enlace, no un archivo.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup cannot be read by this program, and nobody could log in after the restore.</source>
        <translation>No se ha restaurado nada: este programa no puede leer el archivo de usuarios %1 de la copia de seguridad, y nadie podría iniciar sesión después de la restauración.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup holds no user who can log in.</source>
        <translation>No se ha restaurado nada: el archivo de usuarios %1 de la copia de seguridad no contiene ningún usuario que pueda iniciar sesión.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be changed; nothing was saved. Its lock file %2 cannot be used: %3.</source>
        <translation>No se puede modificar el archivo de usuarios %1; no se ha guardado nada. Su archivo de bloqueo %2 no se puede usar: %3.</translation>
    </message>
    <message>
        <source>The users file %1 is a link to %2, which cannot be found. Nobody can log in until it is there again.</source>
        <translation>El archivo de usuarios %1 es un enlace a %2, que no se encuentra. Nadie puede iniciar sesión hasta que vuelva a estar ahí.</translation>
    </message>
    <message>
        <source>The audit trail cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>El registro de auditoría no puede recibir la línea de esta ejecución, así que no se escribe nada en el registrador: %1</translation>
    </message>
    <message>
        <source>The account of %1 is disabled or has expired: the password was not changed.</source>
        <translation>La cuenta de %1 está desactivada o ha caducado: no se ha cambiado la contraseña.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: the users file %1 is not in its folder, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>No se puede escribir el registro de auditoría: el archivo de usuarios %1 no está en su carpeta, como ocurre cuando la carpeta de red en la que se encuentra ya no está montada.</translation>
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
        <translation>Nueva contraseña.
Introduzca la contraseña anterior y dos veces la nueva.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Contraseña anterior:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nueva contraseña:</translation>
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
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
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
        <translation>Escritura de calibración rechazada: el punto %1 de la tabla está fuera de rango</translation>
    </message>
    <message>
        <source>Calibration write refused: %1 is not a finite number</source>
        <translation>Escritura de calibración rechazada: %1 no es un número finito</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration holds no coefficients for this logger</source>
        <translation>Escritura de la calibración rechazada: la calibración no contiene coeficientes para este registrador</translation>
    </message>
</context>
<context>
    <name>CommandFile</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>El archivo de memoria %1 ya no está en el registrador.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>No se conoce ninguna carpeta de registrador para el archivo de comandos.</translation>
    </message>
</context>
<context>
    <name>ConfiguredZone</name>
    <message>
        <source>The logger&apos;s clock could not be read.</source>
        <translation>No se ha podido leer el reloj del registrador.</translation>
    </message>
    <message>
        <source>The logger&apos;s clock is off by more than 2 seconds.</source>
        <translation>El reloj del registrador tiene un desfase de más de 2 segundos.</translation>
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
        <translation>La grabación contiene menos registros de los que indica su cabecera.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>El archivo de datos %1 es demasiado corto.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>El archivo de datos %1 contiene menos registros de los que indica su cabecera.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>La grabación no tiene intervalo de muestreo.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>No quedan viajes disponibles.</translation>
    </message>
    <message>
        <source>No q4Lcd memory file on the volume %1.</source>
        <translation>No hay archivo de memoria q4Lcd en el volumen %1.</translation>
    </message>
    <message>
        <source>No q4Lcd volume is mounted.</source>
        <translation>No hay ningún volumen q4Lcd montado.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>El archivo de memoria %1 es demasiado corto.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>El archivo de memoria %1 contiene menos registros de los que indica su cabecera.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>La contraseña supera los 16 bytes.</translation>
    </message>
    <message>
        <source>%1 is not a q4Lcd data file.</source>
        <translation>%1 no es un archivo de datos q4Lcd.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuevo archivo...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Informe de calibración</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaración de exactitud</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Informe de calidad</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>No se ha releído la cabecera del registrador.</translation>
    </message>
</context>
<context>
    <name>Cq4LcdMu</name>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>La contraseña supera los 16 bytes.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>La grabación contiene menos registros de los que indica su cabecera.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>No se puede escribir el archivo de datos.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>El archivo de datos %1 es demasiado corto.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>El archivo de datos %1 contiene menos registros de los que indica su cabecera.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>La grabación no tiene intervalo de muestreo.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuevo archivo...</translation>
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
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>No quedan viajes disponibles.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>No q4LcdMu volume is mounted.</source>
        <translation>No hay ningún volumen q4LcdMu montado.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>El archivo de memoria %1 es demasiado corto.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>El archivo de memoria %1 contiene menos registros de los que indica su cabecera.</translation>
    </message>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Ningún PDF de registrador pertenece a %1.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>No se ha releído la cabecera del registrador.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>La cabecera releída difiere en el byte %1.</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaración de exactitud</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Informe de calibración</translation>
    </message>
</context>
<context>
    <name>Cq4Mu</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>El archivo de memoria %1 ya no está en el registrador.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>No se conoce ninguna carpeta de registrador para el archivo de comandos.</translation>
    </message>
    <message>
        <source>The logger of %1 is no longer connected.</source>
        <translation>El registrador de %1 ya no está conectado.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>No se ha releído la cabecera del registrador.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>La cabecera releída difiere en el byte %1.</translation>
    </message>
    <message>
        <source>%1 is not a q4Mu data file.</source>
        <translation>%1 no es un archivo de datos q4Mu.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>La contraseña supera los 16 bytes.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>La grabación contiene menos registros de los que indica su cabecera.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>El archivo de datos %1 es demasiado corto.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>El archivo de datos %1 contiene menos registros de los que indica su cabecera.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>La grabación no tiene intervalo de muestreo.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuevo archivo...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>página 2</translation>
    </message>
    <message>
        <source>The PDF on the logger differs from the template written to it.</source>
        <translation>El PDF del registrador difiere de la plantilla escrita en él.</translation>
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
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaración de exactitud</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Informe de calibración</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Informe de calidad</translation>
    </message>
    <message>
        <source>No q4Mu volume is mounted.</source>
        <translation>No hay ningún volumen q4Mu montado.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>El archivo de memoria %1 es demasiado corto.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>El archivo de memoria %1 contiene menos registros de los que indica su cabecera.</translation>
    </message>
</context>
<context>
    <name>CuTote</name>
    <message>
        <source>The logger&apos;s command folder %1 is not there.</source>
        <translation>No existe la carpeta de comandos %1 del registrador.</translation>
    </message>
    <message>
        <source>No logger volume is known for the command file.</source>
        <translation>No se conoce ningún volumen de registrador para el archivo de comandos.</translation>
    </message>
    <message>
        <source>New uTote file...</source>
        <translation>Nuevo archivo uTote...</translation>
    </message>
    <message>
        <source>%1 is not a uTote data file.</source>
        <translation>%1 no es un archivo de datos uTote.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>La contraseña supera los 16 bytes.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its block says.</source>
        <translation>La grabación contiene menos registros de los que indica su bloque.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>No se puede escribir el archivo de datos.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>El archivo de datos %1 es demasiado corto.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its block says.</source>
        <translation>El archivo de datos %1 contiene menos registros de los que indica su bloque.</translation>
    </message>
    <message>
        <source>No uTote memory file on a mounted volume.</source>
        <translation>No hay archivo de memoria uTote en ningún volumen montado.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>El archivo de memoria %1 es demasiado corto.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its block says.</source>
        <translation>El archivo de memoria %1 contiene menos registros de los que indica su bloque.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>El archivo de memoria %1 ya no está en el registrador.</translation>
    </message>
    <message>
        <source>The block written to %1 does not read back.</source>
        <translation>El bloque escrito en %1 no se puede releer.</translation>
    </message>
</context>
<context>
    <name>DataFileTrailer</name>
    <message>
        <source>The data file %1 is damaged: its record count does not match its records.</source>
        <translation>El archivo de datos %1 está dañado: su número de registros no coincide con sus registros.</translation>
    </message>
    <message>
        <source>A data file keeps at most %1 annotations.</source>
        <translation>Un archivo de datos guarda como máximo %1 anotaciones.</translation>
    </message>
</context>
<context>
    <name>DecimalKeys</name>
    <message>
        <source>Whole numbers only: the decimals are not taken.</source>
        <translation>Solo números enteros: no se toman los decimales.</translation>
    </message>
</context>
<context>
    <name>DeviceFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a link.</source>
        <translation>No se puede leer %1: es un enlace.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>No se puede leer %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 bytes, more than the %3 bytes a file of this kind can hold.</source>
        <translation>No se puede leer %1: contiene %2 bytes, más que los %3 bytes que puede contener un archivo de este tipo.</translation>
    </message>
    <message>
        <source>Cannot read %1: it ended after %2 of its %3 bytes.</source>
        <translation>No se puede leer %1: terminó después de %2 de sus %3 bytes.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a link</source>
        <translation>No se puede abrir %1: es un enlace</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file</source>
        <translation>No se puede abrir %1: no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot flush %1: %2</source>
        <translation>No se puede escribir %1 en el disco: %2</translation>
    </message>
    <message>
        <source>Cannot close %1: %2</source>
        <translation>No se puede cerrar %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: another program has held it for more than %2 seconds.</source>
        <translation>No se puede escribir %1: otro programa lo retiene desde hace más de %2 segundos.</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of %3 bytes were written.</source>
        <translation>No se puede escribir %1: solo se escribieron %2 de %3 bytes.</translation>
    </message>
</context>
<context>
    <name>HeaderWrite</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>El archivo de memoria %1 ya no está en el registrador.</translation>
    </message>
    <message>
        <source>The header written to %1 does not read back.</source>
        <translation>La cabecera escrita en %1 no se puede releer.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Ningún PDF de registrador pertenece a %1.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>El archivo de memoria %1 ya no está en el registrador.</translation>
    </message>
    <message>
        <source>The PDF written to %1 does not read back.</source>
        <translation>El PDF escrito en %1 no se puede releer.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Files automatic saving could not write, listed in %1:</source>
        <translation>Archivos que el guardado automático no pudo escribir, enumerados en %1:</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Informe de calidad</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificado de calibración</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Actualizar fechas de calibración</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Viaje actual</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Viajes máx. (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calib.:</translation>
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
        <translation>Próxima calibración:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset hum.</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>N.º reinicios</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuración / alarmas</translation>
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
        <translation>Muy alto</translation>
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
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Hum. int.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervalo de muestreo</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Inicio automático</translation>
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
        <translation>Inicio manual con retardo</translation>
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
        <translation>Duración de la grabación</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Inicio auto. por temp.</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>con retardo</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Botón de parada activo</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Reinicio manual activo</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED a petición</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD siempre encendido</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaración de exactitud</translation>
    </message>
    <message>
        <source>HRL Enable</source>
        <translation>HRL activo</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Reinicio manual de alarmas</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Añadir / editar texto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Reevaluación</translation>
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
        <translation>Guardar y actualizar datos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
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
        <translation>Sin confirmación</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin.</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Usuario / admin.</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>La contraseña debe tener al menos 6 caracteres, con al menos 1 cifra y 1 mayúscula.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Repita la contraseña:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>N.º de empleado (1-99):</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>La cuenta caduca:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Caducidad contraseña (días):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Nivel de acceso:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Observador</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>¿Activo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Tras caducar la contraseña, la cuenta puede ser desbloqueada por:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Registro de auditoría</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tiempo hasta cierre de sesión (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Añadir mensaje al registro de auditoría</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Producción en serie</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Carpeta de producción</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de equipo:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Lector de códigos de barras activo</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Detener registrador</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Guardar VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Guardar PDF del registrador</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Comprobar versión firm.</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>N.º reg. mín.</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Comprobar n.º reinicios</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Leer sensor (mín./máx., T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Comprobar fecha y hora &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Apagar el registrador</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Borrar calibración</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Calibración del servidor</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Incr. n.º desc.</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Posición cal.</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Col.:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Fila:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Niv.:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doble comprobación</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Comprobar historial</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configurar el registrador</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Ajuste activo</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Puntos de calibración (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Borr.</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Leer, escribir &amp; configurar</translation>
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
        <translation>N.º puntos:</translation>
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
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Información de calibración</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Informe PDF</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Iniciar la calibración</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincr.</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Sincronizar trazas de referencia y del registrador</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.ª</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Primera calibración</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Tal como se encontró</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Tal como se dejó</translation>
    </message>
    <message>
        <source>Log.Path:</source>
        <translation>Carpeta reg.:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Arch. ref. T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Arch. ref. H:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Carpeta PDF:</translation>
    </message>
    <message>
        <source>Pol.Deg.</source>
        <translation>Grado pol.</translation>
    </message>
    <message>
        <source>Polynomial regression degree (nb. points - 1 = exact interpolation)</source>
        <translation>Grado de la regresión polinómica (n.º de puntos - 1 = interpolación exacta)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automatically fit each logger with the degree giving the lowest LOOCV (the spinbox is then the fallback)</source>
        <translation>Ajustar automáticamente cada registrador con el grado que da el LOOCV más bajo (el valor del campo queda como reserva)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajust.</translation>
    </message>
    <message>
        <source>Compare polynomial degrees on the current calibration data</source>
        <translation>Comparar grados polinómicos con los datos de calibración actuales</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verif.</translation>
    </message>
    <message>
        <source>Silently verify the calibration of every logger in the list and show a report</source>
        <translation>Verificar sin avisos la calibración de cada registrador de la lista y mostrar un informe</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Estab. ±(°C):</translation>
    </message>
    <message>
        <source>#Pts/Deg/Check:</source>
        <translation>Pts/grado/contr.:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Exactitud ±(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Hum. Tmin/tMax</translation>
    </message>
    <message>
        <source>Valid.Range(°C)</source>
        <translation>Rango válido (°C)</translation>
    </message>
    <message>
        <source>Declared calibration range (degC). When Low &lt; High it replaces the logger&apos;s rated range in the Verify coverage check (clamped to the rated range). Leave 0/0 to use the rated range.</source>
        <translation>Rango de calibración declarado (°C). Si bajo &lt; alto, sustituye al rango nominal del registrador en la comprobación de cobertura de la verificación (limitado al rango nominal). Deje 0/0 para usar el rango nominal.</translation>
    </message>
    <message>
        <source>Declared range low limit (degC), e.g. -30</source>
        <translation>Límite inferior del rango declarado (°C), p. ej. -30</translation>
    </message>
    <message>
        <source>Declared range high limit (degC), e.g. 120</source>
        <translation>Límite superior del rango declarado (°C), p. ej. 120</translation>
    </message>
    <message>
        <source>Fill both fields with the current logger&apos;s rated range</source>
        <translation>Rellenar ambos campos con el rango nominal del registrador actual</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Pred.</translation>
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
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Tabla de consulta de la cámara</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Ubicación de referencia</translation>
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
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Act.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Poner el registrador en modo administrador.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Poner el registrador en modo usuario.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Vuelva a conectar el registrador para actualizar los datos.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Carpeta temp.:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Carpeta hum.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Carpeta final:</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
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
        <translation>Crear PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Buscar actualización</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Crear declaración</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>N.º serie:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Desde config.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Declaración por serie</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Declaración desde VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Declaración por lote</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Informe térmico</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Comprobar CSV</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Leer CMD.TXT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Refresh VXL</source>
        <translation>Actualizar VXL</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Sincr. RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Registradores / archivos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º serie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARMA</translation>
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
        <translation>Modo recuperación</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Reevaluar</translation>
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
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista de equipos</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>depuración</translation>
    </message>
    <message>
        <source>Create new q4Lcd file</source>
        <translation>Crear archivo q4Lcd</translation>
    </message>
    <message>
        <source>Create new q5 file</source>
        <translation>Crear archivo q5</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Cargar plantilla</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Guardar texto</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Guardar archivo de texto</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Guardar Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Guardar archivo Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Guardar archivo PDF</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>Cerrar este archivo</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Cerrar todos los archivos</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programar registrador</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Informe de calibración</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obtener fechas de calibración</translation>
    </message>
    <message>
        <source>Create new q4 file</source>
        <translation>Crear archivo q4</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Activar todos los ajustes de calibración</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Restablecer todos los ajustes de calibración</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Activar todas las primeras calibraciones</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Restablecer todas las primeras calibraciones</translation>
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
        <translation>Calibración desde la nube</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Abrir archivo de calibración</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Pestaña de producción</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Exportar serie a Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Exportar serie a texto</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Exportar serie a PDF</translation>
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
        <translation>Copia de seguridad de usuarios / admin.</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Restaurar usuarios / admin.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Activar todos «tal como se encontró»</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Restablecer todos «tal como se encontró»</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Activar todos «tal como se dejó»</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Restablecer todos «tal como se dejó»</translation>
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
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir archivo</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>La plantilla elegida no corresponde al equipo actual: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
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
        <translation>Listo, desconecte el registrador: </translation>
    </message>
    <message>
        <source>This will configure the logger.<byte value="xd"/>All data in the logger&apos;s memory will be erased do you want to proceed?</source>
        <translation>Se va a configurar el registrador.<byte value="xd"/>Se borrarán todos los datos de su memoria. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>The preferences were not changed: the user who opened them is no longer logged in.</source>
        <translation>No se han cambiado las preferencias: el usuario que las abrió ya no tiene la sesión iniciada.</translation>
    </message>
    <message>
        <source>The logger&apos;s password has not been given.</source>
        <translation>No se ha indicado la contraseña del registrador.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail: %1</source>
        <translation>No consta en el registro de auditoría: %1</translation>
    </message>
    <message>
        <source>The audit trail file %1 could not be written: this action is not recorded.
%2</source>
        <translation>No se ha podido escribir el archivo del registro de auditoría %1: esta acción no queda registrada.
%2</translation>
    </message>
    <message>
        <source>the id must be 1 to 16 letters, digits or &quot;-&quot;.</source>
        <translation>el ID debe tener de 1 a 16 letras, cifras o «-».</translation>
    </message>
    <message>
        <source>Calibration dates not asked for: </source>
        <translation>Fechas de calibración no solicitadas: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Obtener fechas de calibración: </translation>
    </message>
    <message>
        <source>Calibration dates not sent: </source>
        <translation>Fechas de calibración no enviadas: </translation>
    </message>
    <message>
        <source>Calibration file not asked for: </source>
        <translation>Archivo de calibración no solicitado: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Abrir archivos de calibración</translation>
    </message>
    <message>
        <source>Calibration Files (*.ini)</source>
        <translation>Archivos de calibración (*.ini)</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Los nuevos coeficientes de calibración se transferirán al registrador en la próxima configuración.</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Registrador de datos</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Obtener archivo de calibración del servidor: </translation>
    </message>
    <message>
        <source>Calibration write refused: integrity check failed</source>
        <translation>Escritura de calibración rechazada: error en la comprobación de integridad</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration is that of %1, not of this logger&apos;s %2</source>
        <translation>Escritura de calibración rechazada: la calibración es de %1, no de %2 de este registrador</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration file was read for another kind of model; open it again with this logger current</source>
        <translation>Escritura de calibración rechazada: el archivo de calibración se leyó para otro tipo de modelo; ábralo de nuevo con este registrador seleccionado</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Escribir calibración en el registrador: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Borrar calibración del registrador: </translation>
    </message>
    <message>
        <source>Calibration file not read: %1</source>
        <translation>Archivo de calibración no leído: %1</translation>
    </message>
    <message>
        <source>Calibration file not saved: %1</source>
        <translation>Archivo de calibración no guardado: %1</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Abrir archivo de calibración de referencia</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Carpeta de calibración de registradores</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Carpeta de informes de calibración PDF</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Informe de calibración auto.: ¡detenido!</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Ajustar zoom a la pantalla</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>No se ha escrito %1.</translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Atención: ha elegido opciones de inicio que pueden producirse después de la hora de parada automática, que termina la grabación.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>Hay una configuración de registrador en curso.</translation>
    </message>
    <message>
        <source>A firmware update is running.</source>
        <translation>Hay una actualización de firmware en curso.</translation>
    </message>
    <message>
        <source>Please wait: %1 is not finished yet.</source>
        <translation>Espere: %1 aún no ha terminado.</translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Error de verificación, registrador: </translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>La contraseña supera los 16 bytes.</translation>
    </message>
    <message>
        <source>The sampling rate is 0: set it before configuring the logger.</source>
        <translation>El intervalo de muestreo es 0: ajústelo antes de configurar el registrador.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>La hora de inicio automático ya ha pasado.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>La hora de parada automática ya ha pasado.</translation>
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
        <translation>No se ha podido escribir la plantilla del registrador: </translation>
    </message>
    <message>
        <source>The logger template could not be written to the logger: </source>
        <translation>No se ha podido escribir la plantilla en el registrador: </translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger: </source>
        <translation>No se ha podido escribir el comando de reloj en el registrador: </translation>
    </message>
    <message>
        <source>File not opened: </source>
        <translation>Archivo no abierto: </translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>no es un archivo de datos de un registrador conocido</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Esta carpeta base no existe: </translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>No se ha escrito %1: %2</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Guardado:</translation>
    </message>
    <message>
        <source>The report table holds no rows of this logger.</source>
        <translation>La tabla del informe no contiene filas de este registrador.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Guardar archivo como...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Archivos de texto (*.txt);;Archivos Excel (*.csv);;Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copiar gráfico al portapapeles.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Carpeta base</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir archivo de plantilla</translation>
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
        <translation>El fin del informe debe ser posterior a su inicio: %1</translation>
    </message>
    <message>
        <source>The graph shows no record of this recording.</source>
        <translation>El gráfico no muestra ningún registro de esta grabación.</translation>
    </message>
    <message>
        <source>The recording could not be read again: %1</source>
        <translation>No se ha podido volver a leer la grabación: %1</translation>
    </message>
    <message>
        <source>A logger&apos;s own volume is not written: %1</source>
        <translation>No se escribe en el volumen propio de un registrador: %1</translation>
    </message>
    <message>
        <source>The range is longer than the recording of: %1</source>
        <translation>El rango es más largo que la grabación de: %1</translation>
    </message>
    <message>
        <source>The text stays with %1 until it is saved.</source>
        <translation>El texto queda asociado a %1 hasta que se guarde.</translation>
    </message>
    <message>
        <source>The newest firmware could not be had from the update server.</source>
        <translation>No se ha podido obtener el firmware más reciente del servidor de actualizaciones.</translation>
    </message>
    <message>
        <source> - not recorded in the audit trail</source>
        <translation> - no consta en el registro de auditoría</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Calibration not written: the logger changed while its calibration was fetched.</source>
        <translation>Calibración no escrita: el registrador ha cambiado mientras se obtenía su calibración.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Usuario: %3 (n.º %4)</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>¡Atención!

Contraseña incorrecta, inténtelo de nuevo...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Este nombre de usuario ya existe: </translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>No se han podido guardar los ajustes.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Tiempo de cierre de sesión cambiado: %1 min</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Carpeta de destino de la copia de seguridad</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Copia de seguridad realizada.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Correcto</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Error en la copia de seguridad.
Error</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Carpeta de restauración</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Error en la restauración.
Error</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Restauración realizada.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Correcto
Reinicie la aplicación...</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>start of the reassessment range</comment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>end of the reassessment range</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Reevaluación: %1/%2</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Detenido, listo para reiniciar</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>En retardo de inicio</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Supervisando</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registrando datos</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (archivo)</translation>
    </message>
    <message>
        <source>The logged-in user has no right for this action.</source>
        <translation>El usuario que ha iniciado sesión no tiene permiso para esta acción.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Error de configuración, registrador: </translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Error de configuración: </translation>
    </message>
    <message>
        <source>The maker&apos;s web site cannot be reached. Check the connection to the internet, then try again.</source>
        <translation>No se puede acceder al sitio web del fabricante. Compruebe la conexión a Internet y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Nothing will be written into the logger.</source>
        <translation>No se escribirá nada en el registrador.</translation>
    </message>
    <message>
        <source>The configuration tab does not show %1: nothing was written.</source>
        <translation>La pestaña de configuración no muestra %1: no se ha escrito nada.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 cannot be kept at the sampling rate %2: type a shorter one. Nothing was written.</source>
        <translation>Un retardo o total de alarma de %1 no se puede guardar con la frecuencia de muestreo %2: introduzca uno más corto. No se escribió nada.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 is longer than the logger keeps at the sampling rate %2 (at most %3). Nothing was written.</source>
        <translation>Un retardo o total de alarma de %1 es más largo de lo que el registrador guarda con la frecuencia de muestreo %2 (como máximo %3). No se escribió nada.</translation>
    </message>
    <message>
        <source>The start delay of %1 is longer than the editor holds: type a shorter one. Nothing was written.</source>
        <translation>El retardo de inicio de %1 es más largo de lo que admite el campo: introduzca uno más corto. No se escribió nada.</translation>
    </message>
    <message>
        <source>%1 holds no http or https address.</source>
        <translation>%1 no contiene ninguna dirección http o https.</translation>
    </message>
    <message>
        <source>The home page address was not used: %1</source>
        <translation>No se usó la dirección de la página de inicio: %1</translation>
    </message>
    <message>
        <source>The settings were not read; the program uses the default settings: %1</source>
        <translation>No se leyó la configuración; el programa usa la configuración predeterminada: %1</translation>
    </message>
    <message>
        <source>%1 lies in the users folder %2, which only user administration writes.</source>
        <translation>%1 está en la carpeta de usuarios %2, en la que solo escribe la administración de usuarios.</translation>
    </message>
    <message>
        <source>%1 leads through a link into the users folder %2, which only user administration writes.</source>
        <translation>%1 lleva mediante un enlace a la carpeta de usuarios %2, en la que solo escribe la administración de usuarios.</translation>
    </message>
    <message>
        <source>%1 cannot be used: its links form a loop or a chain too long to follow.</source>
        <translation>%1 no se puede usar: sus enlaces forman un bucle o una cadena demasiado larga para seguirla.</translation>
    </message>
    <message>
        <source>%1 cannot be used: the link %2 on its way cannot be read.</source>
        <translation>%1 no se puede usar: no se puede leer el enlace %2 de su ruta.</translation>
    </message>
    <message>
        <source> - the readings keep their recorded interval</source>
        <translation> - las lecturas conservan su intervalo de muestreo registrado</translation>
    </message>
    <message>
        <source>%1 lies in no folder for files: choose the home folder in the preferences.</source>
        <translation>%1 no está en ninguna carpeta de archivos: elija la carpeta base en las preferencias.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>No se han podido guardar los ajustes: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 on its way is a link, not a folder</source>
        <translation>No se puede escribir %1: la carpeta %2 de su ruta es un enlace, no una carpeta</translation>
    </message>
    <message>
        <source>The profile %1 is no longer in the settings: it was removed in another window. Nothing was changed.</source>
        <translation>El perfil %1 ya no está en la configuración: se eliminó en otra ventana. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 was not written: only a name ending in .vxl, .txt, .csv or .pdf is saved.</source>
        <translation>No se ha escrito %1: solo se guarda un nombre que termine en .vxl, .txt, .csv o .pdf.</translation>
    </message>
    <message>
        <source>only a logger data file ending in .vxl is opened</source>
        <translation>solo se abre un archivo de datos de registrador que termine en .vxl</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not received from the server: %2</source>
        <translation>Fechas de calibración de %1 no recibidas del servidor: %2</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not taken from the server&apos;s answer: the logger was not configured.</source>
        <translation>Fechas de calibración de %1 no tomadas de la respuesta del servidor: el registrador no se ha configurado.</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not sent to the server: %2</source>
        <translation>Fechas de calibración de %1 no enviadas al servidor: %2</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Longitud máxima de la contraseña: 16 caracteres</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>es una tubería con nombre (FIFO), no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>es un enlace, no un archivo</translation>
    </message>
    <message>
        <source>%1; the new file is there all the same, though the disk did not confirm it</source>
        <translation>%1; el archivo nuevo está ahí de todos modos, aunque el disco no lo confirmó</translation>
    </message>
</context>
<context>
    <name>SavedRecording</name>
    <message>
        <source>the file there holds another recording, which is kept</source>
        <translation>el archivo existente contiene otra grabación, que se conserva</translation>
    </message>
    <message>
        <source>%1 beside it may be another logger&apos;s, and is kept</source>
        <translation>%1, a su lado, puede ser de otro registrador y se conserva</translation>
    </message>
    <message>
        <source>the file there may be another logger&apos;s, and is kept</source>
        <translation>el archivo existente puede ser de otro registrador y se conserva</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>No se puede crear el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>The file reads back otherwise than it was written.</source>
        <translation>El archivo releído difiere de lo que se escribió.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio libre en el dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cuota de disco excedida</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Descriptor de archivo obsoleto</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>No hay bloqueos disponibles</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>No existe el dispositivo o la dirección</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>No existe el dispositivo</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o recurso ocupado</translation>
    </message>
</context>
<context>
    <name>TabFill</name>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
</context>
<context>
    <name>UnfinishedWrite</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1.</source>
        <translation>No se puede bloquear %1.</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>No se puede bloquear %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
</TS>
