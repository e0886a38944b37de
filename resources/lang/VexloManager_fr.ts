<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nom de la société</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nom de l&apos;application</translation>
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
&lt;p&gt;&lt;b&gt;1.26.14&lt;/b&gt; - Préférences page par page, avec profils et fichier d&apos;échange des paramètres ; boutons de modèle pour la configuration en série, protégés par un mot de passe administrateur haché ; boîte « À propos ».&lt;br /&gt;
&lt;b&gt;1.26.13&lt;/b&gt; - Enregistreurs q4Mu et Q5 : lecture, décodage, fichiers de données et onglet de configuration.&lt;br /&gt;
&lt;b&gt;1.26.12&lt;/b&gt; - Enregistreurs q4Lcd : configuration, mot de passe et réglages d&apos;affichage, écriture et vérification.&lt;br /&gt;
&lt;b&gt;1.26.11&lt;/b&gt; - Administration des utilisateurs avec mots de passe hachés et piste d&apos;audit.&lt;br /&gt;
&lt;b&gt;1.26.10&lt;/b&gt; - Fenêtre principale, arborescence des enregistreurs, panneau d&apos;état et enregistrement automatique.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>by the VexloManager developers</source>
        <translation>par les développeurs de VexloManager</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
</context>
<context>
    <name>CConfigureSequence</name>
    <message>
        <source>The logger was removed.</source>
        <translation>L&apos;enregistreur a été retiré.</translation>
    </message>
    <message>
        <source>This record is a document, not a plugged logger.</source>
        <translation>Cet enregistrement est un document, pas un enregistreur branché.</translation>
    </message>
    <message>
        <source>The header read back differs.</source>
        <translation>L&apos;en-tête relu ne correspond pas.</translation>
    </message>
    <message>
        <source>The PDF on the logger differs.</source>
        <translation>Le PDF de l&apos;enregistreur ne correspond pas.</translation>
    </message>
    <message>
        <source>The logger clock was not set.</source>
        <translation>L&apos;horloge de l&apos;enregistreur n&apos;a pas été réglée.</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>Une configuration d&apos;enregistreur est en cours.</translation>
    </message>
    <message>
        <source>This logger cannot be configured by this program.</source>
        <translation>Ce programme ne peut pas configurer cet enregistreur.</translation>
    </message>
    <message>
        <source>The logger could not be written.</source>
        <translation>Impossible d&apos;écrire dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The logger&apos;s memory file is no longer there.</source>
        <translation>Le fichier mémoire de l&apos;enregistreur n&apos;est plus là.</translation>
    </message>
    <message>
        <source>No logger-side PDF template can be drawn for this logger.</source>
        <translation>Aucun modèle PDF interne ne peut être créé pour cet enregistreur.</translation>
    </message>
    <message>
        <source>The logger holds &quot;%1&quot; where &quot;%2&quot; was asked for.</source>
        <translation>L&apos;enregistreur contient « %1 » au lieu de « %2 » demandé.</translation>
    </message>
    <message>
        <source>The run could not be recorded before writing the logger: %1</source>
        <translation>Le cycle n&apos;a pas pu être consigné avant l&apos;écriture de l&apos;enregistreur : %1</translation>
    </message>
    <message>
        <source>Nothing was sent to the logger: its state could not be read, or it changed meanwhile.</source>
        <translation>Rien n&apos;a été envoyé à l&apos;enregistreur : son état n&apos;a pas pu être lu, ou il a changé entre-temps.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Le serveur a répondu avec le statut %1.</translation>
    </message>
    <message>
        <source>The server sent more than %1 bytes: the transfer was stopped.</source>
        <translation>Le serveur a envoyé plus de %1 octets : le transfert a été interrompu.</translation>
    </message>
    <message>
        <source>The server sent nothing for %1 s.</source>
        <translation>Le serveur n&apos;a rien envoyé pendant %1 s.</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1 s: the transfer was stopped.</source>
        <translation>Le serveur n&apos;a pas terminé sa réponse en %1 s : le transfert a été arrêté.</translation>
    </message>
    <message>
        <source>The server&apos;s answer broke off after %1 bytes.</source>
        <translation>La réponse du serveur s&apos;est interrompue après %1 octets.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Nothing to write to %1</source>
        <translation>Rien à écrire dans %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>No settings or no file name given.</source>
        <translation>Aucun paramètre ou aucun nom de fichier indiqué.</translation>
    </message>
    <message>
        <source>There are no settings to export.</source>
        <translation>Il n&apos;y a aucun paramètre à exporter.</translation>
    </message>
    <message>
        <source>The file is not a settings file.</source>
        <translation>Ce fichier n&apos;est pas un fichier de paramètres.</translation>
    </message>
    <message>
        <source>The file holds no settings.</source>
        <translation>Le fichier ne contient aucun paramètre.</translation>
    </message>
    <message>
        <source>Cannot write the settings to %1.</source>
        <translation>Impossible d&apos;écrire les paramètres dans %1.</translation>
    </message>
    <message>
        <source>No setting is named %1.</source>
        <translation>Aucun paramètre ne s&apos;appelle %1.</translation>
    </message>
    <message>
        <source>No folder is set for calibration files.</source>
        <translation>Aucun dossier n&apos;est défini pour les fichiers d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>The calibration file could not be written: %1</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;étalonnage : %1</translation>
    </message>
    <message>
        <source>This is no calibration file: %1</source>
        <translation>Ce n&apos;est pas un fichier d&apos;étalonnage : %1</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2 is not a finite number</source>
        <translation>Le fichier d&apos;étalonnage %1 est refusé : %2 n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>The file names no program version (Settings/appVersion): it holds no settings this program reads.</source>
        <translation>Le fichier n&apos;indique aucune version du programme (Settings/appVersion) : il ne contient aucun paramètre lu par ce programme.</translation>
    </message>
    <message>
        <source>The file holds %1 profiles; the program keeps at most %2.</source>
        <translation>Le fichier contient %1 profils ; le programme en conserve au plus %2.</translation>
    </message>
    <message>
        <source>The file holds no setting this program reads.</source>
        <translation>Le fichier ne contient aucun paramètre lu par ce programme.</translation>
    </message>
    <message>
        <source>The imported settings would take %1 KB, more than the %2 KB the settings file holds.</source>
        <translation>Les paramètres importés occuperaient %1 Ko, plus que les %2 Ko que peut contenir le fichier de paramètres.</translation>
    </message>
    <message>
        <source>Not taken, a value of the wrong type; their values here are kept: %1.</source>
        <translation>Non repris, valeur de type incorrect ; leurs valeurs actuelles sont conservées : %1.</translation>
    </message>
    <message>
        <source>Not settings of this program, left out: %1.</source>
        <translation>Ne sont pas des paramètres de ce programme, ignorés : %1.</translation>
    </message>
    <message>
        <source>Not in the file, their values here are kept: %1.</source>
        <translation>Absents du fichier, leurs valeurs actuelles sont conservées : %1.</translation>
    </message>
    <message>
        <source>The settings hold %1 profiles; the program keeps the first %2, and the next save of the settings keeps only those.</source>
        <translation>Les paramètres contiennent %1 profils ; le programme conserve les %2 premiers, et le prochain enregistrement des paramètres ne conservera que ceux-ci.</translation>
    </message>
    <message>
        <source>The settings file %1 was cut short; nothing is written to it until the settings are saved whole.</source>
        <translation>Le fichier de paramètres %1 a été tronqué ; rien n&apos;y est écrit tant que les paramètres ne sont pas enregistrés en entier.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Type d&apos;enregistreur :</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Version firmware actuelle :</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nouveau fichier firmware :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nouvelle version firmware :</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Vérifier le firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Mise à jour du firmware... %1 %2</translation>
    </message>
    <message>
        <source>The firmware version cannot be read from this file.</source>
        <translation>Impossible de lire la version du firmware dans ce fichier.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vxf)</source>
        <translation>%1 (*.hex);;%2 (*.vxf)</translation>
    </message>
    <message>
        <source>Update server not reachable: no answer (network blocked?)</source>
        <translation>Serveur de mise à jour injoignable : aucune réponse (réseau bloqué ?)</translation>
    </message>
    <message>
        <source>Upgrade failed: </source>
        <translation>Échec de la mise à jour : </translation>
    </message>
    <message>
        <source>The logger&apos;s settings are kept in %1</source>
        <translation>Les paramètres de l&apos;enregistreur sont conservés dans %1</translation>
    </message>
    <message>
        <source>the dialog was closed during the update.</source>
        <translation>la fenêtre a été fermée pendant la mise à jour.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Attente du redémarrage de l&apos;enregistreur...</translation>
    </message>
    <message>
        <source>the logger did not restart for the upgrade.</source>
        <translation>l&apos;enregistreur n&apos;a pas redémarré pour la mise à jour.</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Préparation de la mise à jour du firmware</translation>
    </message>
    <message>
        <source>the logger did not come back for the upgrade.</source>
        <translation>l&apos;enregistreur n&apos;est pas revenu pour la mise à jour.</translation>
    </message>
    <message>
        <source>the logger did not restart after the upload.</source>
        <translation>l&apos;enregistreur n&apos;a pas redémarré après le transfert.</translation>
    </message>
    <message>
        <source>this logger takes no firmware update.</source>
        <translation>cet enregistreur n&apos;accepte aucune mise à jour du firmware.</translation>
    </message>
    <message>
        <source>the logger is not connected.</source>
        <translation>l&apos;enregistreur n&apos;est pas connecté.</translation>
    </message>
    <message>
        <source>the firmware version cannot be read from the file.</source>
        <translation>impossible de lire la version du firmware dans le fichier.</translation>
    </message>
    <message>
        <source>the logger&apos;s settings could not be saved to %1.</source>
        <translation>impossible d&apos;enregistrer les paramètres de l&apos;enregistreur dans %1.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Transférer le firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Redémarrer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>the logger was disconnected.</source>
        <translation>l&apos;enregistreur a été déconnecté.</translation>
    </message>
    <message>
        <source>the upgrade request could not be written to the logger.</source>
        <translation>impossible d&apos;écrire la demande de mise à jour dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Transfert du firmware...</translation>
    </message>
    <message>
        <source>the HEX file could not be converted.</source>
        <translation>impossible de convertir le fichier HEX.</translation>
    </message>
    <message>
        <source>the logger&apos;s clock could not be set.</source>
        <translation>impossible de régler l&apos;horloge de l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>the firmware could not be written to the logger.</source>
        <translation>impossible d&apos;écrire le firmware dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>the logger did not come back after the upload.</source>
        <translation>l&apos;enregistreur n&apos;est pas revenu après le transfert.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Reconfiguration de l&apos;enregistreur...</translation>
    </message>
    <message>
        <source>the saved settings could not be loaded.</source>
        <translation>impossible de charger les paramètres enregistrés.</translation>
    </message>
    <message>
        <source>there is no main window to write the configuration from.</source>
        <translation>aucune fenêtre principale d&apos;où écrire la configuration.</translation>
    </message>
    <message>
        <source>the configuration could not be written back to the logger.</source>
        <translation>impossible de réécrire la configuration dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Mise à jour terminée...</translation>
    </message>
    <message>
        <source>Contacting the update server...</source>
        <translation>Connexion au serveur de mise à jour...</translation>
    </message>
    <message>
        <source>No online firmware available for this device / revision</source>
        <translation>Aucun firmware en ligne pour cet appareil / cette révision</translation>
    </message>
    <message>
        <source>Update server not reachable: no network access, or blocked by a firewall/proxy</source>
        <translation>Serveur de mise à jour injoignable : pas d&apos;accès réseau, ou blocage par un pare-feu/proxy</translation>
    </message>
    <message>
        <source>Server OK, latest firmware: %1 - downloading...</source>
        <translation>Serveur OK, dernier firmware : %1 - téléchargement...</translation>
    </message>
    <message>
        <source>Update server blocked: unexpected reply (company proxy or captive portal?)</source>
        <translation>Serveur de mise à jour bloqué : réponse inattendue (proxy d&apos;entreprise ou portail captif ?)</translation>
    </message>
    <message>
        <source>Firmware downloaded: %1</source>
        <translation>Firmware téléchargé : %1</translation>
    </message>
    <message>
        <source>the main window did not show the restored settings.</source>
        <translation>la fenêtre principale n&apos;a pas affiché les paramètres restaurés.</translation>
    </message>
    <message>
        <source>another logger was made current before the settings were written back.</source>
        <translation>un autre enregistreur est devenu l&apos;enregistreur actuel avant la réécriture des paramètres.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Ce fichier firmware est destiné à une autre famille d&apos;enregistreurs.</translation>
    </message>
    <message>
        <source>The firmware file cannot be changed while the update runs.</source>
        <translation>Le fichier firmware ne peut pas être changé pendant la mise à jour.</translation>
    </message>
    <message>
        <source>the logger came back on firmware %1, not %2.</source>
        <translation>l&apos;enregistreur est revenu avec le firmware %1, et non %2.</translation>
    </message>
    <message>
        <source>The firmware file changed after it was chosen: it now holds %1, not %2.</source>
        <translation>Le fichier firmware a changé après avoir été choisi : il contient maintenant %1, et non %2.</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Veillez à choisir le bon fuseau horaire local.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Pour changer de fuseau horaire, ouvrez les « Préférences »</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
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
        <translation>Nb mesures</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Date / heure</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Marche / arrêt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Options LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Afficher les alarmes</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alterner temp./hum.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Hum. grande / temp. petite</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Afficher temp./30 s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Plages PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Régler max / min</translation>
    </message>
    <message>
        <source>The logger holds the maximum %1 and the minimum %2, which the sensor&apos;s range %3 to %4 does not hold as a range: the boxes show the range that OK writes.</source>
        <translation>L&apos;enregistreur contient le maximum %1 et le minimum %2, que la plage du capteur de %3 à %4 ne contient pas comme plage : les champs montrent la plage que OK écrit.</translation>
    </message>
</context>
<context>
    <name>CLoggerDriver</name>
    <message>
        <source>The logger at %1 is no longer the one read.</source>
        <translation>L&apos;enregistreur situé à %1 n&apos;est plus celui qui a été lu.</translation>
    </message>
    <message>
        <source>The logger gave no live readout in %1.</source>
        <translation>L&apos;enregistreur n&apos;a donné aucune lecture en direct dans %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>This logger family has no data file.</source>
        <translation>Cette famille d&apos;enregistreurs n&apos;a pas de fichier de données.</translation>
    </message>
    <message>
        <source>This logger family has no logger-side PDF.</source>
        <translation>Cette famille d&apos;enregistreurs n&apos;a pas de PDF interne.</translation>
    </message>
    <message>
        <source>This logger family cannot be configured.</source>
        <translation>Cette famille d&apos;enregistreurs ne peut pas être configurée.</translation>
    </message>
    <message>
        <source>This logger family takes no commands.</source>
        <translation>Cette famille d&apos;enregistreurs n&apos;accepte aucune commande.</translation>
    </message>
    <message>
        <source>This logger takes no firmware update.</source>
        <translation>Cet enregistreur n&apos;accepte aucune mise à jour du firmware.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 is no longer there.</source>
        <translation>Le fichier %1 de l&apos;enregistreur n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 does not hold the firmware written to it.</source>
        <translation>Le fichier %1 de l&apos;enregistreur ne contient pas le firmware qui y a été écrit.</translation>
    </message>
    <message>
        <source>The firmware image is a %1 image; this logger takes the %2 image.</source>
        <translation>L&apos;image du firmware est une image %1 ; cet enregistreur attend l&apos;image %2.</translation>
    </message>
    <message>
        <source>The firmware image holds %1 bytes; the %2 image this logger takes holds %3.</source>
        <translation>L&apos;image du firmware fait %1 octets ; l&apos;image %2 qu&apos;attend cet enregistreur en fait %3.</translation>
    </message>
    <message>
        <source>%1 is no &quot;.hex&quot; firmware file.</source>
        <translation>%1 n&apos;est pas un fichier firmware « .hex ».</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir le fichier firmware %1.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir l&apos;image du firmware %1.</translation>
    </message>
    <message>
        <source>The check sum at 0x%1 of the firmware image does not match its bytes.</source>
        <translation>La somme de contrôle à 0x%1 de l&apos;image du firmware ne correspond pas à ses octets.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its major number is 0.</source>
        <translation>L&apos;image du firmware ne porte aucune version : son numéro de version majeur est 0.</translation>
    </message>
    <message>
        <source>The logger offers no &quot;.TXT&quot; file beside %1 to take the firmware.</source>
        <translation>L&apos;enregistreur ne propose aucun fichier « .TXT » à côté de %1 pour recevoir le firmware.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file is no Intel HEX record.</source>
        <translation>La ligne %1 du fichier firmware n&apos;est pas un enregistrement Intel HEX.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file fails its record check.</source>
        <translation>La somme de contrôle de l&apos;enregistrement de la ligne %1 du fichier firmware est incorrecte.</translation>
    </message>
    <message>
        <source>The firmware file does not close with the end record &quot;:00000001FF&quot;.</source>
        <translation>Le fichier firmware ne se termine pas par l&apos;enregistrement de fin « :00000001FF ».</translation>
    </message>
    <message>
        <source>Cannot open the logger template %1.</source>
        <translation>Impossible d&apos;ouvrir le modèle de l&apos;enregistreur %1.</translation>
    </message>
    <message>
        <source>The logger template is too large for the logger&apos;s field table.</source>
        <translation>Le modèle de l&apos;enregistreur est trop grand pour la table des champs de l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1.</source>
        <translation>Il manque le champ %1 dans le modèle de l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1 on %2.</source>
        <translation>Il manque le champ %1 en %2 dans le modèle de l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The field %1 of the logger template has no width.</source>
        <translation>Le champ %1 du modèle de l&apos;enregistreur n&apos;a pas de largeur.</translation>
    </message>
    <message>
        <source>sample curve</source>
        <translation>courbe de mesure</translation>
    </message>
    <message>
        <source>second sample curve</source>
        <translation>seconde courbe de mesure</translation>
    </message>
    <message>
        <source>histogram</source>
        <translation>histogramme</translation>
    </message>
    <message>
        <source>bookmark</source>
        <translation>signet</translation>
    </message>
    <message>
        <source>alarm line %1</source>
        <translation>ligne d&apos;alarme %1</translation>
    </message>
    <message>
        <source>The firmware image %1 is already there and differs from the image of %2: it was not replaced. Move or remove it, then choose the HEX file again.</source>
        <translation>L&apos;image du micrologiciel %1 existe déjà et diffère de l&apos;image de %2 : elle n&apos;a pas été remplacée. Déplacez-la ou supprimez-la, puis choisissez à nouveau le fichier HEX.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the start of the code at 0x%1.</source>
        <translation>Le fichier firmware ne contient aucun firmware pour cet enregistreur : ses enregistrements n&apos;atteignent pas le début du code en 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the version block at 0x%1.</source>
        <translation>Le fichier firmware ne contient aucun firmware pour cet enregistreur : ses enregistrements n&apos;atteignent pas le bloc de version en 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file carries no check sum of its own: its records do not reach 0x%1.</source>
        <translation>Le fichier firmware ne porte aucune somme de contrôle propre : ses enregistrements n&apos;atteignent pas 0x%1.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its version block is erased.</source>
        <translation>L&apos;image du firmware ne porte aucune version : son bloc de version est effacé.</translation>
    </message>
    <message>
        <source>The firmware image holds no firmware: its code area is erased.</source>
        <translation>L&apos;image du firmware ne contient aucun firmware : sa zone de code est effacée.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Ce fichier firmware est destiné à une autre famille d&apos;enregistreurs.</translation>
    </message>
    <message>
        <source>The name of the firmware file does not say which logger family it is for, and a %1 image cannot be told from another family&apos;s by its bytes. Only a file named as the maker names its images, beginning with %2, is taken.</source>
        <translation>Le nom du fichier firmware n&apos;indique pas à quelle famille d&apos;enregistreurs il est destiné, et une image %1 ne se distingue pas par ses octets de celle d&apos;une autre famille. Seul un fichier nommé comme le fabricant nomme ses images, commençant par %2, est accepté.</translation>
    </message>
    <message>
        <source>The logger on this volume is not the one that was read: its family, model or serial changed since. Nothing was written to it: plug it in again to read it.</source>
        <translation>L&apos;enregistreur de ce volume n&apos;est pas celui qui a été lu : sa famille, son modèle ou son numéro de série a changé depuis. Rien n&apos;y a été écrit : rebranchez-le pour le lire.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire l&apos;image du firmware %1 : %2</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Fichier d&apos;étalonnage introuvable sur le serveur.</translation>
    </message>
    <message>
        <source>Calibration file could not be loaded from the server.</source>
        <translation>Impossible de charger le fichier d&apos;étalonnage depuis le serveur.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Informations de mise à jour introuvables sur le serveur :</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Cette application est à jour : </translation>
    </message>
    <message>
        <source>Force Update</source>
        <translation>Forcer la mise à jour</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Cette nouvelle version est disponible : </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Voulez-vous installer cette mise à jour ?</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Recharger l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Logger not read: %1</source>
        <translation>Enregistreur non lu : %1</translation>
    </message>
    <message>
        <source>Calibration file is not the one asked for: </source>
        <translation>Le fichier d&apos;étalonnage n&apos;est pas celui demandé : </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Les fichiers ont bien été enregistrés :</translation>
    </message>
    <message>
        <source>User administration was not changed: the audit trail could not be written.</source>
        <translation>L&apos;administration des utilisateurs n&apos;a pas été modifiée : impossible d&apos;écrire la piste d&apos;audit.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Ce dossier de base n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 n&apos;a pas été écrit : %2</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read; the program uses the default settings.</source>
        <translation>Impossible de lire le fichier de paramètres %1 ; le programme utilise les paramètres par défaut.</translation>
    </message>
    <message>
        <source>It could not be kept aside: %1</source>
        <translation>Impossible de le mettre de côté : %1</translation>
    </message>
    <message>
        <source>Its bytes were kept as %1.</source>
        <translation>Son contenu a été conservé sous %1.</translation>
    </message>
    <message>
        <source>User administration stays on with the users file %1.</source>
        <translation>L&apos;administration des utilisateurs reste activée avec le fichier des utilisateurs %1.</translation>
    </message>
    <message>
        <source>The settings file %1 was not found; the program uses the default settings.</source>
        <translation>Le fichier de paramètres %1 est introuvable ; le programme utilise les paramètres par défaut.</translation>
    </message>
    <message>
        <source>It was cut inside the name of the user administration folder, of which &quot;%1&quot; is left: user administration stays on, and nobody can log in until the settings file names that folder again.</source>
        <translation>Il a été tronqué dans le nom du dossier d&apos;administration des utilisateurs, dont il reste « %1 » : l&apos;administration des utilisateurs reste active et personne ne peut se connecter tant que le fichier de paramètres ne nomme pas de nouveau ce dossier.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail yet: %1</source>
        <translation>Pas encore consigné dans la piste d&apos;audit : %1</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Sans mot de passe</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Définir le mot de passe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Enregistreur / fichier protégé par mot de passe.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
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
        <translation>Bilan / Statistiques</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total mesures :</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie :</translation>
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
        <translation>Statut :</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numéro de trajet :</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Trajets restants :</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Température maximale :</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Température minimale :</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Température moyenne :</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinétique moy. :</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Signets actifs :</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durée du trajet :</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Temps en spéc.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Démarré par :</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrêté par :</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Date du fichier :</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N° série capteur :</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humidité maximale :</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humidité minimale :</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humidité moyenne :</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Type d&apos;appareil :</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>H. été</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Version firmware :</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Version logiciel :</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unité temp. :</translation>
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
        <translation>Plage temp. :</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalle mesure :</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Délai de démarrage :</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Paramètre non défini</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Démarrage prévu :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Arrêt prévu :</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Spécifications &amp; configuration</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Vexlo.</source>
        <translation>Ce q4Lcd, d&apos;une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F), a été testé dans la chambre climatique de Vexlo.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Unique, temp. int.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Multi-usage temp./hum.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Multi-usage temp. ext.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Multi-usage temp. int.</translation>
    </message>
    <message>
        <source>Vexlo Virus Heat Treat Protocol    File Created:</source>
        <translation>Traitement thermique Vexlo  Fichier créé :</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Rapport qualité               Date du fichier :</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Déclaration d&apos;exactitude : </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>L&apos;équipement de référence utilisé est raccordé au National Institute of Standards and Technology. Appareil :</translation>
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
        <translation>Écoulé</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Délai de démarrage en cours</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Heure programmée</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batt. faible</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Mémoire pleine</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Nb mesures atteint</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Heure programmée</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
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
        <translation>Consécutif</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Hors spéc.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configuré par :</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configuré le :</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Étalonnage prévu :</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Heure/date (jj/mm/aa)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>Nb mesures</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Remarques :</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Durée trajet conf. :</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (temps au-dessus / sous les seuils)</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce q4Lcd a une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Fichier créé par :</translation>
    </message>
    <message>
        <source>No channel of this logger is shown: the report would have no page.</source>
        <translation>Aucune voie de cet enregistreur n&apos;est affichée : le rapport n&apos;aurait aucune page.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Ce q4Lcd a une exactitude de ±2,0%RH de 0%RH à 90%RH.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Ce q4Lcd a une exactitude de ±0,2°C de -40°C à +80°C et une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Ce q4Lcd a une exactitude de ±0,3°C de -40°C à +130°C.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Ce q4Lcd a une exactitude de ±0,3°C de -40°C à +80°C.</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Humidité %HR</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Lumière (lux)</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Multi-usage haute temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Multi-usage T/H int.</translation>
    </message>
    <message>
        <source>This q4Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Ce q4Mu, d&apos;une exactitude typ. en température de +/-0,2°C de -40°C à +80°C (-40°F à +176°F), d&apos;un temps de réponse (T63%) de 2 s et d&apos;une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce q4Mu a une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Ce q4Lcd, d&apos;une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F), a été étalonné dans la chambre d&apos;étalonnage de Vexlo.</translation>
    </message>
    <message>
        <source>This q4Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Ce q4Lcd, d&apos;une exactitude typ. en humidité relative de 1,8 %RH de 0 à 100%RH, d&apos;un temps de réponse (T63%) de 4 s et d&apos;une résolution de 0,01 %RH.</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Température externe</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Enreg. multi-usage</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>État des alarmes/statistiques</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>This jCase with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Orvand Recorders Calibration Chamber.</source>
        <translation>Ce jCase, d&apos;une exactitude de +/-0,5°C de -40°C à -10°C, +/-0,3°C de -10°C à 80°C (+/-0,9°F de -40°F à 14°F, +/-0,6°F de 14°F à 176°F) et d&apos;une résolution de 0,01°C (°F), a été étalonné en température dans la chambre d&apos;étalonnage d&apos;Orvand Recorders.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° série</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Code produit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source> #    Serial        Product Code           Description</source>
        <translation> #    N° série      Code produit           Description</translation>
    </message>
    <message>
        <source>None of the selected loggers is a q4LcdMu logger that can be read.</source>
        <translation>Aucun des enregistreurs sélectionnés n&apos;est un q4LcdMu lisible.</translation>
    </message>
    <message>
        <source>The first selected logger shows neither temperature nor humidity: the report would have no page.</source>
        <translation>Le premier enregistreur sélectionné n&apos;affiche ni température ni humidité : le rapport n&apos;aurait aucune page.</translation>
    </message>
    <message>
        <source>the recordings lie too far apart for one time axis</source>
        <translation>les enregistrements sont trop éloignés pour un seul axe du temps</translation>
    </message>
    <message>
        <source>the first logger&apos;s sampling interval is 0</source>
        <translation>l&apos;intervalle de mesure du premier enregistreur est 0</translation>
    </message>
    <message>
        <source>no logger has a start time</source>
        <translation>aucun enregistreur n&apos;a d&apos;heure de démarrage</translation>
    </message>
    <message>
        <source>The selected loggers have no common time axis: %1.</source>
        <translation>Les enregistreurs sélectionnés n&apos;ont pas d&apos;axe du temps commun : %1.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Impossible de commencer le document PDF.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Début du cycle :</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Fin du cycle :</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Durée du cycle :</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>Nb enregistreurs :</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Maximum :</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Minimum :</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Points hauts &amp; bas</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Points chauds &amp; froids</translation>
    </message>
    <message>
        <source>Dataset:</source>
        <translation>Jeu de données :</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>L&apos;équipement de référence utilisé est raccordé au National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Plage hum. :</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Ce q4Lcd, d&apos;une exactitude de +/-0,2°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F), a été étalonné dans la chambre d&apos;étalonnage de Vexlo.</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce q4Lcd, d&apos;une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Ce q4Mu, d&apos;une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F), a été étalonné dans la chambre d&apos;étalonnage de Vexlo.</translation>
    </message>
    <message>
        <source>This q4HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce q4HT, d&apos;une exactitude de +/-0,2°C de -40°C à +125°C (-40°F à +257°F) et d&apos;une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Ce q4MuH, d&apos;une exactitude typ. en humidité relative de 1,8 %RH de 0 à 100%RH, d&apos;un temps de réponse (T63%) de 4 s et d&apos;une résolution de 0,01 %RH.</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce q4Mu, d&apos;une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>No %1 logger to make a report template for.</source>
        <translation>Aucun enregistreur %1 pour lequel créer un modèle de rapport.</translation>
    </message>
    <message>
        <source>The PDF library could not start the report template.</source>
        <translation>La bibliothèque PDF n&apos;a pas pu commencer le modèle de rapport.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its report fields. Change the text and configure again.</source>
        <translation>%1 « %2 » contient « %3 », que l&apos;enregistreur prendrait pour l&apos;un de ses champs de rapport. Modifiez le texte et configurez de nouveau.</translation>
    </message>
    <message>
        <source>The PDF library could not write the report template.</source>
        <translation>La bibliothèque PDF n&apos;a pas pu écrire le modèle de rapport.</translation>
    </message>
    <message>
        <source>The report template has %1 bytes; the logger can address only %2.</source>
        <translation>Le modèle de rapport fait %1 octets ; l&apos;enregistreur ne peut en adresser que %2.</translation>
    </message>
    <message>
        <source>its curves</source>
        <translation>ses courbes</translation>
    </message>
    <message>
        <source>its histogram</source>
        <translation>son histogramme</translation>
    </message>
    <message>
        <source>its bookmark marks</source>
        <translation>ses marques de signets</translation>
    </message>
    <message>
        <source>its limit lines</source>
        <translation>ses lignes de seuil</translation>
    </message>
    <message>
        <source>The report template does not hold %1 where the logger looks for it.</source>
        <translation>Le modèle de rapport ne contient pas %1 là où l&apos;enregistreur le cherche.</translation>
    </message>
    <message>
        <source>The report template could not be written to %1: %2</source>
        <translation>Impossible d&apos;écrire le modèle de rapport dans %1 : %2</translation>
    </message>
    <message>
        <source>No logger of the selection has readings.</source>
        <translation>Aucun enregistreur de la sélection n&apos;a de mesures.</translation>
    </message>
    <message>
        <source>The loggers have no common time axis.</source>
        <translation>Les enregistreurs n&apos;ont pas d&apos;axe de temps commun.</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Interne :</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Externe :</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Ambient Temperature</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Humidité interne (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Lumière interne (lux)</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Température externe</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Température externe (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Humidité (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Lumière (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Température ambiante (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Attente du n° de série (code-barres)</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>Arrêt %1...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Terminé...</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>ERREUR...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Version firmware : ERREUR </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Double vérification : OK</translation>
    </message>
    <message>
        <source> Double Check: ERROR</source>
        <translation> Double vérification : ERREUR</translation>
    </message>
    <message>
        <source> Not enough data</source>
        <translation> Données insuffisantes</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Lecture du capteur</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Cet enregistreur n&apos;est pas configuré !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>ERREUR température = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>ERREUR humidité = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Date et heure de l&apos;enregistreur=%1
erronées : %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Vérifier la version</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Vérifier la version : ERREUR</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Erreur de type d&apos;enregistreur. Modèle=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Charger le modèle : </translation>
    </message>
    <message>
        <source>ERROR: the production template gives no password</source>
        <translation>ERREUR : le modèle de production ne donne aucun mot de passe</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Obtenir les réglages d&apos;ajustage d&apos;étalonnage du serveur</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>ERREUR : fichier d&apos;étalonnage introuvable...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obtenir les dates d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Configurer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Double vérification...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Éteindre l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Vérifier l&apos;historique</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Enregistrer VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Enregistrer TXT</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Enregistrer JPG</translation>
    </message>
    <message>
        <source>The production log has no application to write through.</source>
        <translation>Le journal de production n&apos;a aucune application par laquelle écrire.</translation>
    </message>
    <message>
        <source>The production log line was not written: %1</source>
        <translation>La ligne du journal de production n&apos;a pas été écrite : %1</translation>
    </message>
    <message>
        <source>Not written to the production log yet, another program holds it: %1</source>
        <translation>Pas encore écrit dans le journal de production, un autre programme le retient : %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds were not kept for the next start: %1</source>
        <translation>Les lignes du journal de production qu’un autre programme retient n’ont pas été gardées pour le prochain démarrage : %1</translation>
    </message>
    <message>
        <source>The production log line another program holds is not kept for the next start yet: %1</source>
        <translation>La ligne du journal de production qu’un autre programme retient n’est pas encore gardée pour le prochain démarrage : %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds are kept for the next start now.</source>
        <translation>Les lignes du journal de production qu’un autre programme retient sont maintenant gardées pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>The PDF report was not written.</source>
        <translation>Le rapport PDF n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 n&apos;a pas été écrit : %2</translation>
    </message>
    <message>
        <source>Production switched off before the end of the run</source>
        <translation>Production arrêtée avant la fin du cycle</translation>
    </message>
    <message>
        <source>Another logger plugged in before the end of the run</source>
        <translation>Autre enregistreur branché avant la fin du cycle</translation>
    </message>
    <message>
        <source>Logger removed before the end of the run</source>
        <translation>Enregistreur retiré avant la fin du cycle</translation>
    </message>
    <message>
        <source>Logger not of the production model</source>
        <translation>Enregistreur d&apos;un autre modèle que celui de la production</translation>
    </message>
    <message>
        <source>Template not loaded</source>
        <translation>Modèle non chargé</translation>
    </message>
    <message>
        <source>Calibration not written</source>
        <translation>Étalonnage non écrit</translation>
    </message>
    <message>
        <source>Logger not turned off</source>
        <translation>Enregistreur non éteint</translation>
    </message>
    <message>
        <source>Logger not stopped</source>
        <translation>Enregistreur non arrêté</translation>
    </message>
    <message>
        <source>Logger&apos;s clock not read</source>
        <translation>Horloge de l&apos;enregistreur non lue</translation>
    </message>
    <message>
        <source>No production serial to give the logger</source>
        <translation>Aucun numéro de série de production à donner à l&apos;enregistreur</translation>
    </message>
    <message>
        <source>The production serial %1 does not fit the logger&apos;s serial field</source>
        <translation>Le numéro de série de production %1 ne tient pas dans le champ du numéro de série de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number.</source>
        <translation>La limite de production &quot;%1&quot; n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Program closed before the end of the run</source>
        <translation>Programme fermé avant la fin du cycle</translation>
    </message>
    <message>
        <source>The production serial %1 was given to another logger</source>
        <translation>Le numéro de série de production %1 a déjà été donné à un autre enregistreur</translation>
    </message>
    <message>
        <source>The production serial %1 was not checked against the production log: %2</source>
        <translation>Le numéro de série de production %1 n&apos;a pas été vérifié dans le journal de production : %2</translation>
    </message>
    <message>
        <source>Template not of the logger&apos;s type</source>
        <translation>Modèle d&apos;un autre type que l&apos;enregistreur</translation>
    </message>
    <message>
        <source>The production template gives no password</source>
        <translation>Le modèle de production ne donne aucun mot de passe</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>Fichier d&apos;étalonnage introuvable</translation>
    </message>
    <message>
        <source>Logger not the window&apos;s current one</source>
        <translation>L&apos;enregistreur n&apos;est pas celui affiché par la fenêtre</translation>
    </message>
    <message>
        <source>The production serial %1 could not be stored</source>
        <translation>Le numéro de série de production %1 n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>The next description number could not be stored</source>
        <translation>Le numéro de description suivant n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Logger not configured</source>
        <translation>Enregistreur non configuré</translation>
    </message>
    <message>
        <source>The production description number %1 was given to another logger</source>
        <translation>Le numéro de description de production %1 a déjà été donné à un autre enregistreur</translation>
    </message>
    <message>
        <source>%1 is no folder the given serials and numbers can be kept in</source>
        <translation>%1 n&apos;est pas un dossier où les numéros de série et les numéros donnés peuvent être conservés</translation>
    </message>
    <message>
        <source>The production log cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>Le journal de production ne peut pas recevoir la ligne de cette opération, rien n&apos;est donc écrit dans l&apos;enregistreur : %1</translation>
    </message>
    <message>
        <source>The production folder %1 cannot be found.</source>
        <translation>Le dossier de production %1 est introuvable.</translation>
    </message>
    <message>
        <source>The production folder %1 is no longer the folder this run began with, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>Le dossier de production %1 n&apos;est plus le dossier avec lequel cette opération a commencé, comme lorsque le dossier réseau où il se trouve n&apos;est plus monté.</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Paramètres par défaut</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Dossier de base</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Créer un sous-dossier par :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Date (aaaammjj)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nom de fichier après le séparateur &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Heure de l&apos;Est - Ontario &amp;amp; Québec - la plupart des lieux&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Heure actuelle à l&apos;emplacement indiqué :</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unité de température :</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Séparateur CSV Excel :</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Décimale Excel :</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Énergie d&apos;activation MKT (kJ/mol) :</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Délai bouton démarrage (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Désactiver la mise à jour auto.</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>À la détection d&apos;un enregistreur</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Afficher l&apos;onglet</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Ajouter date et heure au nom de fichier.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Enregistrer VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Enregistrer TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Enregistrer CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Ouvrir le PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Enregistrer JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Rechargement auto</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Bip bouton</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Bip alarme</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Double vérification</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Couleur / épaisseur / thèmes</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Courbe n° 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarme très haute</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarme haute</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarme basse</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarme très basse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom ajusté à l&apos;écran</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Afficher le titre</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Afficher les statistiques</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Afficher le tableau de statistiques</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Afficher les légendes</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Numéro de série (multi-liaison)</translation>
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
        <translation>Style lignes</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Style rempli</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Options des données :</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Ajouter les spécifications</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Ajouter les alarmes</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Ajouter les statistiques</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Ajouter les données</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Sans couleurs</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Texte coloré</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Fond coloré</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-liaison : synchro sur date et heure</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-liaison : synchro depuis la 1re mesure</translation>
    </message>
    <message>
        <source>Round multi-selection time</source>
        <translation>Arrondir l&apos;heure en multi-sélection</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Couleur / épaisseur PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Plages X &amp;&amp; Y du PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Température interne</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Plage manuelle</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Plage du graphique</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>Début X</translation>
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
        <translation>Y max (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y min (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y max (%HR)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y min (%HR)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Options PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Ajouter les données au PDF créé par cette application</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Ajouter la MKT au rapport multi-sélection</translation>
    </message>
    <message>
        <source>Add Legend Table</source>
        <translation>Ajouter le tableau de légende</translation>
    </message>
    <message>
        <source>Fill multi-selection traces in the graph</source>
        <translation>Remplir les tracés multi-sélection du graphique</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Ouvrir le PDF une fois créé</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Mode données brutes</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T int.=ajustée / T ext.=brute</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forcer l&apos;écran LCD allumé</translation>
    </message>
    <message>
        <source>Calibration As Found (the calibration file is saved in the logger data-file path)</source>
        <translation>Étalonnage tel que trouvé (fichier enregistré dans le dossier des données de l&apos;enregistreur)</translation>
    </message>
    <message>
        <source>Disable calibration integrity check (force accept)</source>
        <translation>Désactiver le contrôle d&apos;intégrité de l&apos;étalonnage (accepter de force)</translation>
    </message>
    <message>
        <source>The integrity check still runs and is reported, but it no longer blocks the PDF/ini generation or the write to the logger</source>
        <translation>Le contrôle d&apos;intégrité s&apos;exécute toujours et son résultat est signalé, mais il ne bloque plus la création du PDF/ini ni l&apos;écriture dans l&apos;enregistreur</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utilisateur / admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Dossier des paramètres utilisateur / admin</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Machine locale</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Dossier distant</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Adresse du serveur CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Utilisateur FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Mot de passe FTP CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Modifier les profils</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Fichier modèle :</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Tout exporter</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Tout importer</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Température externe</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Heure actuelle à l&apos;emplacement indiqué : </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Heure d&apos;été en vigueur</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lieu :</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Dossier de base</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Veuillez redémarrer l&apos;application.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Dossier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Dossier utilisateur / admin</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Ouvrir un fichier modèle</translation>
    </message>
    <message>
        <source>The profiles could not be written to %1.</source>
        <translation>Impossible d&apos;écrire les profils dans %1.</translation>
    </message>
    <message>
        <source>%1 holds no list of profiles; the profiles are kept.</source>
        <translation>%1 ne contient aucune liste de profils ; les profils sont conservés.</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exporter les paramètres</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Paramètres exportés.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Échec de l&apos;exportation des paramètres.</translation>
    </message>
    <message>
        <source>Only an administrator can import settings while user administration is on.</source>
        <translation>Seul un administrateur peut importer des paramètres lorsque l&apos;administration des utilisateurs est active.</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importer les paramètres</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Échec de l&apos;importation des paramètres.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Paramètres importés.</translation>
    </message>
    <message>
        <source>The activation energy is a number of kJ/mol from %1 to %2: &quot;%3&quot; was not taken.</source>
        <translation>L&apos;énergie d&apos;activation est un nombre en kJ/mol de %1 à %2 : « %3 » n&apos;a pas été retenu.</translation>
    </message>
    <message>
        <source>%1 holds %2 profiles; the program keeps at most %3. The profiles are kept.</source>
        <translation>%1 contient %2 profils ; le programme en conserve au plus %3. Les profils actuels sont conservés.</translation>
    </message>
    <message>
        <source>The profiles of %1 would take %2 KB of settings, more than the %3 KB the settings file holds. The profiles are kept.</source>
        <translation>Les profils de %1 occuperaient %2 Ko de paramètres, plus que les %3 Ko que peut contenir le fichier de paramètres. Les profils actuels sont conservés.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Spécifications &amp; configuration</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (temps au-dessus / sous les seuils)</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Bilan / Statistiques</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Écoulé</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>T. interne °C</translation>
    </message>
    <message>
        <source>Internal T.°F</source>
        <translation>T. interne °F</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>T. externe °C</translation>
    </message>
    <message>
        <source>External T.°F</source>
        <translation>T. externe °F</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>T. ambiante °C</translation>
    </message>
    <message>
        <source>Ambient T.°F</source>
        <translation>T. ambiante °F</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>HR interne %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux interne</translation>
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
        <translation>Paramètre non défini</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Version firmware :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numéro de trajet :</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Trajets restants :</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Multiple :</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unité temp. :</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Plage temp. :</translation>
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
        <translation>Unité hum. :</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Plage hum. :</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Unité lux :</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Plage lumière :</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie :</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total mesures :</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalle mesure :</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Délai de démarrage :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Démarrage prévu :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Arrêt prévu :</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Durée d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Étalonnage prévu :</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarme très haute :</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarme haute :</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarme basse :</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarme très basse :</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Délai consécutif avant alarme très haute :</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Délai consécutif avant alarme haute :</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Délai consécutif avant alarme basse :</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Délai consécutif avant alarme très basse :</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Délai total avant alarme très haute :</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Délai total avant alarme haute :</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Délai total avant alarme basse :</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Délai total avant alarme très basse :</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Hors spécifications très haut :</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Hors spécifications haut :</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Hors spécifications bas :</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Hors spécifications très bas :</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Température maximale :</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Température minimale :</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Température moyenne :</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Température cinétique moyenne :</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Signets actifs :</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Démarré par :</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Heure programmée</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrêté par :</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batt. faible</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Mémoire pleine</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Nb mesures atteint</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Heure programmée</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Statut :</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Délai de démarrage en cours</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durée du trajet :</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Temps dans les spécifications :</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Téléchargé le :</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0 :</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N° série capteur :</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Compteur :</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Template #</source>
        <translation>Modèle n°</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Modèle n° %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Ouvrir un fichier modèle</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>The user administration folder %1 cannot be reached.</source>
        <translation>Le dossier d&apos;administration des utilisateurs %1 est inaccessible.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: no file services.</source>
        <translation>Impossible d&apos;écrire le fichier %1 : aucun service de fichiers.</translation>
    </message>
    <message>
        <source>The users file was restored; restart the application before changing users.</source>
        <translation>Le fichier des utilisateurs a été restauré ; redémarrez l&apos;application avant de modifier les utilisateurs.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: no scrambler.</source>
        <translation>Impossible d&apos;écrire le fichier des utilisateurs %1 : aucun module de brouillage.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: a field could not be enciphered.</source>
        <translation>Impossible d&apos;écrire le fichier des utilisateurs %1 : un champ n&apos;a pas pu être chiffré.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written.</source>
        <translation>Impossible d&apos;écrire le fichier des utilisateurs %1.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: no scrambler.</source>
        <translation>Impossible de lire le fichier des utilisateurs %1 : aucun module de brouillage.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: no file services.</source>
        <translation>Impossible d&apos;écrire la piste d&apos;audit : aucun service de fichiers.</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>Le dossier de sauvegarde %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file %1 cannot be replaced: %2</source>
        <translation>Impossible de remplacer le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no backup.</source>
        <translation>Le dossier %1 ne contient aucune sauvegarde.</translation>
    </message>
    <message>
        <source>The backup in %1 has no valid check.txt.</source>
        <translation>La sauvegarde de %1 n&apos;a pas de check.txt valide.</translation>
    </message>
    <message>
        <source>The backup in %1 does not match its check.txt.</source>
        <translation>La sauvegarde de %1 ne correspond pas à son check.txt.</translation>
    </message>
    <message>
        <source>The users file %1 holds no user who can log in. Restore it from a backup.</source>
        <translation>Le fichier des utilisateurs %1 ne contient aucun utilisateur pouvant se connecter. Restaurez-le depuis une sauvegarde.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Seul un administrateur peut faire cela.</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Le mot de passe doit comporter au moins 6 caractères, dont au moins 1 chiffre et 1 majuscule.</translation>
    </message>
    <message>
        <source>No such user.</source>
        <translation>Utilisateur inconnu.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Attention !

Mot de passe incorrect, veuillez réessayer...</translation>
    </message>
    <message>
        <source>The new password must differ from the current and the previous password.</source>
        <translation>Le nouveau mot de passe doit être différent du mot de passe actuel et du précédent.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Ce nom d&apos;utilisateur est déjà pris : </translation>
    </message>
    <message>
        <source>The default administrator cannot be removed.</source>
        <translation>L&apos;administrateur par défaut ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be removed.</source>
        <translation>L&apos;utilisateur connecté ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Restore a backup: copy &quot;ua.bin&quot; from the backup folder into %2 as &quot;.ua.bin&quot;.</source>
        <translation>Le fichier des utilisateurs %1 est endommagé. Restaurez une sauvegarde : copiez « ua.bin » du dossier de sauvegarde dans %2 sous le nom « .ua.bin ».</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds no users file and no audit trail.</source>
        <translation>Rien n&apos;a été sauvegardé : le dossier %1 ne contient ni fichier des utilisateurs ni piste d&apos;audit.</translation>
    </message>
    <message>
        <source>Nothing was restored: the file %1 cannot be read.</source>
        <translation>Rien n&apos;a été restauré : impossible de lire le fichier %1.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 does not begin with its copy %2 in the backup. An audit trail file is never overwritten or shortened; compare the two files.</source>
        <translation>Rien n&apos;a été restauré : %1 ne commence pas par sa copie %2 de la sauvegarde. Un fichier de piste d&apos;audit n&apos;est jamais écrasé ni raccourci ; comparez les deux fichiers.</translation>
    </message>
    <message>
        <source>The default administrator cannot be made inactive.</source>
        <translation>L&apos;administrateur par défaut ne peut pas être désactivé.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be made inactive.</source>
        <translation>L&apos;utilisateur connecté ne peut pas être désactivé.</translation>
    </message>
    <message>
        <source>A backup cannot be written into the user administration folder %1 or a folder inside it. Choose another folder.</source>
        <translation>Une sauvegarde ne peut pas être écrite dans le dossier d&apos;administration des utilisateurs %1 ni dans un dossier qu&apos;il contient. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>This user name cannot be kept: %1
A name containing &quot;New User&quot; is only for a user being created.</source>
        <translation>Ce nom d&apos;utilisateur ne peut pas être conservé : %1
Un nom contenant &quot;New User&quot; est réservé à un utilisateur en cours de création.</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds user administration files that would not be part of this backup (%2). Choose an empty folder.</source>
        <translation>Rien n&apos;a été sauvegardé : le dossier %1 contient des fichiers de gestion des utilisateurs qui ne feraient pas partie de cette sauvegarde (%2). Choisissez un dossier vide.</translation>
    </message>
    <message>
        <source>The backup in %1 cannot be restored: %2</source>
        <translation>La sauvegarde dans %1 ne peut pas être restaurée : %2</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>Rien n&apos;a été sauvegardé : %1</translation>
    </message>
    <message>
        <source>Nothing was backed up: the backup needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>Rien n&apos;a été sauvegardé : la sauvegarde nécessite %1 octets et %2 dispose de %3 octets libres.</translation>
    </message>
    <message>
        <source>Nothing was restored: the restore needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>Rien n&apos;a été restauré : la restauration nécessite %1 octets et %2 dispose de %3 octets libres.</translation>
    </message>
    <message>
        <source>The users file %1 is being changed by another program; nothing was saved. Try again.</source>
        <translation>Le fichier des utilisateurs %1 est en cours de modification par un autre programme ; rien n&apos;a été enregistré. Réessayez.</translation>
    </message>
    <message>
        <source>The user %1 was changed meanwhile in another window or on another computer, and nothing was saved. The list now shows the users file as it is: make the change again if it is still needed.</source>
        <translation>L&apos;utilisateur %1 a été modifié entre-temps dans une autre fenêtre ou sur un autre ordinateur, et rien n&apos;a été enregistré. La liste affiche maintenant le fichier des utilisateurs tel qu&apos;il est : refaites la modification si elle est encore nécessaire.</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1 is a link or not a file. Remove it or choose another folder.</source>
        <translation>Rien n&apos;a été sauvegardé : %1 est un lien ou n&apos;est pas un fichier. Supprimez-le ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 is a link, not a file.</source>
        <translation>Rien n&apos;a été restauré : %1 est un lien, pas un fichier.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup cannot be read by this program, and nobody could log in after the restore.</source>
        <translation>Rien n&apos;a été restauré : le fichier des utilisateurs %1 de la sauvegarde ne peut pas être lu par ce programme, et personne ne pourrait se connecter après la restauration.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup holds no user who can log in.</source>
        <translation>Rien n&apos;a été restauré : le fichier des utilisateurs %1 de la sauvegarde ne contient aucun utilisateur pouvant se connecter.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be changed; nothing was saved. Its lock file %2 cannot be used: %3.</source>
        <translation>Le fichier des utilisateurs %1 ne peut pas être modifié ; rien n&apos;a été enregistré. Son fichier de verrou %2 est inutilisable : %3.</translation>
    </message>
    <message>
        <source>The users file %1 is a link to %2, which cannot be found. Nobody can log in until it is there again.</source>
        <translation>Le fichier des utilisateurs %1 est un lien vers %2, introuvable. Personne ne peut se connecter tant qu&apos;il n&apos;est pas de nouveau là.</translation>
    </message>
    <message>
        <source>The audit trail cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>La piste d&apos;audit ne peut pas recevoir la ligne de cette opération, rien n&apos;est donc écrit dans l&apos;enregistreur : %1</translation>
    </message>
    <message>
        <source>The account of %1 is disabled or has expired: the password was not changed.</source>
        <translation>Le compte de %1 est désactivé ou a expiré : le mot de passe n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: the users file %1 is not in its folder, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>Impossible d&apos;écrire la piste d&apos;audit : le fichier des utilisateurs %1 n&apos;est pas dans son dossier, comme lorsque le dossier réseau qui le contient n&apos;est plus monté.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nouveau mot de passe.
Saisissez l&apos;ancien mot de passe puis deux fois le nouveau.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Ancien mot de passe :</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe :</translation>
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
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Connexion utilisateur</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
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
        <translation>Écriture de l&apos;étalonnage refusée : le point %1 du tableau est hors plage</translation>
    </message>
    <message>
        <source>Calibration write refused: %1 is not a finite number</source>
        <translation>Écriture de l&apos;étalonnage refusée : %1 n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration holds no coefficients for this logger</source>
        <translation>Écriture de l&apos;étalonnage refusée : l&apos;étalonnage ne contient aucun coefficient pour cet enregistreur</translation>
    </message>
</context>
<context>
    <name>CommandFile</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Le fichier mémoire %1 n&apos;est plus sur l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>Aucun dossier d&apos;enregistreur connu pour le fichier de commande.</translation>
    </message>
</context>
<context>
    <name>ConfiguredZone</name>
    <message>
        <source>The logger&apos;s clock could not be read.</source>
        <translation>Impossible de lire l&apos;horloge de l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The logger&apos;s clock is off by more than 2 seconds.</source>
        <translation>L&apos;horloge de l&apos;enregistreur est décalée de plus de 2 secondes.</translation>
    </message>
</context>
<context>
    <name>Cq4Lcd</name>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;j&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>L&apos;enregistrement contient moins de mesures que n&apos;en indique son en-tête.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Le fichier de données %1 est trop court.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Le fichier de données %1 contient moins de mesures que n&apos;en indique son en-tête.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>L&apos;enregistrement n&apos;a pas d&apos;intervalle de mesure.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. faible</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Plus aucun trajet disponible.</translation>
    </message>
    <message>
        <source>No q4Lcd memory file on the volume %1.</source>
        <translation>Aucun fichier mémoire q4Lcd sur le volume %1.</translation>
    </message>
    <message>
        <source>No q4Lcd volume is mounted.</source>
        <translation>Aucun volume q4Lcd n&apos;est monté.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Le fichier mémoire %1 est trop court.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Le fichier mémoire %1 contient moins de mesures que n&apos;en indique son en-tête.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Le mot de passe dépasse 16 octets.</translation>
    </message>
    <message>
        <source>%1 is not a q4Lcd data file.</source>
        <translation>%1 n&apos;est pas un fichier de données q4Lcd.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nouveau fichier...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapport d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Déclaration d&apos;exactitude</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapport qualité</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>L&apos;en-tête de l&apos;enregistreur n&apos;a pas été relu.</translation>
    </message>
</context>
<context>
    <name>Cq4LcdMu</name>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Le mot de passe dépasse 16 octets.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>L&apos;enregistrement contient moins de mesures que n&apos;en indique son en-tête.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>Impossible d&apos;écrire le fichier de données.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Le fichier de données %1 est trop court.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Le fichier de données %1 contient moins de mesures que n&apos;en indique son en-tête.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>L&apos;enregistrement n&apos;a pas d&apos;intervalle de mesure.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nouveau fichier...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>page 2</translation>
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
        <translation>Batt. faible</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Plus aucun trajet disponible.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>No q4LcdMu volume is mounted.</source>
        <translation>Aucun volume q4LcdMu n&apos;est monté.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Le fichier mémoire %1 est trop court.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Le fichier mémoire %1 contient moins de mesures que n&apos;en indique son en-tête.</translation>
    </message>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Aucun PDF d&apos;enregistreur n&apos;appartient à %1.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>L&apos;en-tête de l&apos;enregistreur n&apos;a pas été relu.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>L&apos;en-tête relu diffère à l&apos;octet %1.</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Déclaration d&apos;exactitude</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapport d&apos;étalonnage</translation>
    </message>
</context>
<context>
    <name>Cq4Mu</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Le fichier mémoire %1 n&apos;est plus sur l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>Aucun dossier d&apos;enregistreur connu pour le fichier de commande.</translation>
    </message>
    <message>
        <source>The logger of %1 is no longer connected.</source>
        <translation>L&apos;enregistreur de %1 n&apos;est plus connecté.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>L&apos;en-tête de l&apos;enregistreur n&apos;a pas été relu.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>L&apos;en-tête relu diffère à l&apos;octet %1.</translation>
    </message>
    <message>
        <source>%1 is not a q4Mu data file.</source>
        <translation>%1 n&apos;est pas un fichier de données q4Mu.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Le mot de passe dépasse 16 octets.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>L&apos;enregistrement contient moins de mesures que n&apos;en indique son en-tête.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Le fichier de données %1 est trop court.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Le fichier de données %1 contient moins de mesures que n&apos;en indique son en-tête.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>L&apos;enregistrement n&apos;a pas d&apos;intervalle de mesure.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nouveau fichier...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>page 2</translation>
    </message>
    <message>
        <source>The PDF on the logger differs from the template written to it.</source>
        <translation>Le PDF de l&apos;enregistreur diffère du modèle qui y a été écrit.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Temp. ambiante</translation>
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
        <translation>Batt. faible</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Déclaration d&apos;exactitude</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapport d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapport qualité</translation>
    </message>
    <message>
        <source>No q4Mu volume is mounted.</source>
        <translation>Aucun volume q4Mu n&apos;est monté.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Le fichier mémoire %1 est trop court.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Le fichier mémoire %1 contient moins de mesures que n&apos;en indique son en-tête.</translation>
    </message>
</context>
<context>
    <name>CuTote</name>
    <message>
        <source>The logger&apos;s command folder %1 is not there.</source>
        <translation>Le dossier de commande %1 de l&apos;enregistreur est absent.</translation>
    </message>
    <message>
        <source>No logger volume is known for the command file.</source>
        <translation>Aucun volume d&apos;enregistreur connu pour le fichier de commande.</translation>
    </message>
    <message>
        <source>New uTote file...</source>
        <translation>Nouveau fichier uTote...</translation>
    </message>
    <message>
        <source>%1 is not a uTote data file.</source>
        <translation>%1 n&apos;est pas un fichier de données uTote.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Le mot de passe dépasse 16 octets.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its block says.</source>
        <translation>L&apos;enregistrement contient moins de mesures que n&apos;en indique son bloc.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>Impossible d&apos;écrire le fichier de données.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Le fichier de données %1 est trop court.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its block says.</source>
        <translation>Le fichier de données %1 contient moins de mesures que n&apos;en indique son bloc.</translation>
    </message>
    <message>
        <source>No uTote memory file on a mounted volume.</source>
        <translation>Aucun fichier mémoire uTote sur un volume monté.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Le fichier mémoire %1 est trop court.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its block says.</source>
        <translation>Le fichier mémoire %1 contient moins de mesures que n&apos;en indique son bloc.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Le fichier mémoire %1 n&apos;est plus sur l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The block written to %1 does not read back.</source>
        <translation>Le bloc écrit dans %1 ne se relit pas.</translation>
    </message>
</context>
<context>
    <name>DataFileTrailer</name>
    <message>
        <source>The data file %1 is damaged: its record count does not match its records.</source>
        <translation>Le fichier de données %1 est endommagé : son nombre de mesures ne correspond pas à ses mesures.</translation>
    </message>
    <message>
        <source>A data file keeps at most %1 annotations.</source>
        <translation>Un fichier de données conserve au plus %1 annotations.</translation>
    </message>
</context>
<context>
    <name>DecimalKeys</name>
    <message>
        <source>Whole numbers only: the decimals are not taken.</source>
        <translation>Nombres entiers uniquement : les décimales ne sont pas retenues.</translation>
    </message>
</context>
<context>
    <name>DeviceFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a link.</source>
        <translation>Impossible de lire %1 : c&apos;est un lien.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>Impossible de lire %1 : ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 bytes, more than the %3 bytes a file of this kind can hold.</source>
        <translation>Impossible de lire %1 : il contient %2 octets, plus que les %3 octets qu&apos;un fichier de ce type peut contenir.</translation>
    </message>
    <message>
        <source>Cannot read %1: it ended after %2 of its %3 bytes.</source>
        <translation>Impossible de lire %1 : il s&apos;est terminé après %2 de ses %3 octets.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a link</source>
        <translation>Impossible d&apos;ouvrir %1 : c&apos;est un lien</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file</source>
        <translation>Impossible d&apos;ouvrir %1 : ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot flush %1: %2</source>
        <translation>Impossible d&apos;écrire %1 sur le disque : %2</translation>
    </message>
    <message>
        <source>Cannot close %1: %2</source>
        <translation>Impossible de fermer %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: another program has held it for more than %2 seconds.</source>
        <translation>Impossible d&apos;écrire %1 : un autre programme le retient depuis plus de %2 secondes.</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of %3 bytes were written.</source>
        <translation>Impossible d&apos;écrire %1 : seuls %2 des %3 octets ont été écrits.</translation>
    </message>
</context>
<context>
    <name>HeaderWrite</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Le fichier mémoire %1 n&apos;est plus sur l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The header written to %1 does not read back.</source>
        <translation>L&apos;en-tête écrit dans %1 ne se relit pas.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Aucun PDF d&apos;enregistreur n&apos;appartient à %1.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Le fichier mémoire %1 n&apos;est plus sur l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The PDF written to %1 does not read back.</source>
        <translation>Le PDF écrit dans %1 ne se relit pas.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Files automatic saving could not write, listed in %1:</source>
        <translation>Fichiers que l’enregistrement automatique n’a pas pu écrire, listés dans %1 :</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapport qualité</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Mettre à jour les dates d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Trajet actuel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Trajets max. (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étal. :</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Décalage temp.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Étalonnage prévu :</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Décalage hum.</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>Nb réinit.</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuration / alarmes</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consécutif</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Très haut</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;j&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Très bas</translation>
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
        <translation>Intervalle de mesure</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Démarrage auto à</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Arrêt auto à</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Démarrage manuel avec délai</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;j&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;j&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Durée d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Démarrage auto sur temp.</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>avec délai</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Bouton d&apos;arrêt actif</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Redémarrage manuel actif</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED à la demande</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD toujours allumé</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Déclaration d&apos;exactitude</translation>
    </message>
    <message>
        <source>HRL Enable</source>
        <translation>HRL actif</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Réinit. manuelle des alarmes</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Ajouter / modifier le texte</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Réévaluation</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Appliquer à tous</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Enregistrer et mettre à jour</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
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
        <translation>Sans confirmation</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utilisateur / admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Le mot de passe doit comporter au moins 6 caractères, dont au moins 1 chiffre et 1 majuscule.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Matricule (1-99) :</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Expiration du compte :</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Expiration mot de passe (jours) :</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Niveau d&apos;accès :</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Observateur</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Actif ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Après expiration du mot de passe, le compte peut être débloqué par :</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Piste d&apos;audit</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Délai avant déconnexion (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Ajouter un message à la piste d&apos;audit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Production en série</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Dossier de production</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Type d&apos;appareil :</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Lecteur de codes-barres actif</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Arrêter l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Enregistrer VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Enregistrer TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Enregistrer CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Enregistrer le PDF interne</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Enregistrer JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Vérifier version firmware</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Nb mesures min</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Vérifier nb réinit.</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Lire le capteur (min/max, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Vérifier date et heure &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Éteindre l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Effacer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Étalonnage depuis le serveur</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Incr. n° desc.</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Position étal.</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Col. :</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Rangée :</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Niv. :</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Double vérification</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Vérifier l&apos;historique</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configurer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Ajust. actif</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Points d&apos;étalonnage (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Eff.</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Lire, écrire &amp; configurer</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>Nb points :</translation>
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
        <translation>Température</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informations d&apos;étalonnage</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Rapport PDF</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Lancer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchro</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Synchroniser les tracés de réf. et de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Premier étalonnage</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Tel que trouvé</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Tel que laissé</translation>
    </message>
    <message>
        <source>Log.Path:</source>
        <translation>Dossier enr. :</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Fich. réf. T :</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Fich. réf. H :</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Dossier PDF :</translation>
    </message>
    <message>
        <source>Pol.Deg.</source>
        <translation>Degré pol.</translation>
    </message>
    <message>
        <source>Polynomial regression degree (nb. points - 1 = exact interpolation)</source>
        <translation>Degré de la régression polynomiale (nb de points - 1 = interpolation exacte)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automatically fit each logger with the degree giving the lowest LOOCV (the spinbox is then the fallback)</source>
        <translation>Ajuster automatiquement chaque enregistreur avec le degré donnant la plus faible LOOCV (la valeur saisie sert alors de repli)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajust.</translation>
    </message>
    <message>
        <source>Compare polynomial degrees on the current calibration data</source>
        <translation>Comparer les degrés polynomiaux sur les données d&apos;étalonnage actuelles</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérif.</translation>
    </message>
    <message>
        <source>Silently verify the calibration of every logger in the list and show a report</source>
        <translation>Vérifier sans interruption l&apos;étalonnage de chaque enregistreur de la liste et afficher un rapport</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilité ±(°C) :</translation>
    </message>
    <message>
        <source>#Pts/Deg/Check:</source>
        <translation>Pts/degré/ctrl :</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Exactitude ±(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Hum. Tmin/tMax</translation>
    </message>
    <message>
        <source>Valid.Range(°C)</source>
        <translation>Plage valide (°C)</translation>
    </message>
    <message>
        <source>Declared calibration range (degC). When Low &lt; High it replaces the logger&apos;s rated range in the Verify coverage check (clamped to the rated range). Leave 0/0 to use the rated range.</source>
        <translation>Plage d&apos;étalonnage déclarée (°C). Si bas &lt; haut, elle remplace la plage nominale de l&apos;enregistreur dans le contrôle de couverture de la vérification (limitée à la plage nominale). Laisser 0/0 pour utiliser la plage nominale.</translation>
    </message>
    <message>
        <source>Declared range low limit (degC), e.g. -30</source>
        <translation>Limite basse de la plage déclarée (°C), p. ex. -30</translation>
    </message>
    <message>
        <source>Declared range high limit (degC), e.g. 120</source>
        <translation>Limite haute de la plage déclarée (°C), p. ex. 120</translation>
    </message>
    <message>
        <source>Fill both fields with the current logger&apos;s rated range</source>
        <translation>Remplir les deux champs avec la plage nominale de l&apos;enregistreur actuel</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Déf.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Ajust.</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Chambre</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Table de correspondance de la chambre</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Emplacement de référence</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Réf.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Act.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Passer l&apos;enregistreur en mode admin.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Passer l&apos;enregistreur en mode utilisateur.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Reconnectez l&apos;enregistreur pour actualiser les données.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Dossier temp. :</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Dossier hum. :</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Dossier final :</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventaire</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Synchro heure</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Créer le PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Vérifier mise à jour</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Créer la déclaration</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>N° série :</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Depuis la config.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Déclaration par série</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Déclaration depuis VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Déclaration par lot</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Rapport thermique</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Vérifier CSV</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Lire CMD.TXT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Refresh VXL</source>
        <translation>Actualiser VXL</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Synchro RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Enregistreurs / fichiers</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° série</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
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
        <translation>Mode récupération</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Réévaluer</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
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
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Liste des appareils</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>débogage</translation>
    </message>
    <message>
        <source>Create new q4Lcd file</source>
        <translation>Créer un fichier q4Lcd</translation>
    </message>
    <message>
        <source>Create new q5 file</source>
        <translation>Créer un fichier q5</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Charger un modèle</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Enregistrer texte</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Enregistrer un fichier texte</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Enregistrer Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Enregistrer un fichier Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Enregistrer un fichier PDF</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>Fermer ce fichier</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Fermer tous les fichiers</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programmer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapport d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obtenir les dates d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Create new q4 file</source>
        <translation>Créer un fichier q4</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Activer tous les ajustages</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Réinitialiser tous les ajustages</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Activer tous les premiers étalonnages</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Réinitialiser tous les premiers étalonnages</translation>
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
        <translation>Étalonnage depuis le cloud</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Ouvrir un fichier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Onglet production</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Exporter la série en Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Exporter la série en texte</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Exporter la série en PDF</translation>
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
        <translation>Sauvegarde utilisateurs / admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Restauration utilisateurs / admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Activer tous les « tel que trouvé »</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Réinitialiser tous les « tel que trouvé »</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Activer tous les « tel que laissé »</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Réinitialiser tous les « tel que laissé »</translation>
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
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>J-%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Ouvrir un fichier</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Le modèle choisi ne correspond pas à l&apos;appareil actuel : </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000j 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source> for Dalvier Canada</source>
        <translation> pour Dalvier Canada</translation>
    </message>
    <message>
        <source> for Tarrow</source>
        <translation> pour Tarrow</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Prêt, débranchez l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>This will configure the logger.<byte value="xd"/>All data in the logger&apos;s memory will be erased do you want to proceed?</source>
        <translation>L&apos;enregistreur va être configuré.<byte value="xd"/>Toutes les données de sa mémoire seront effacées. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The preferences were not changed: the user who opened them is no longer logged in.</source>
        <translation>Les préférences n&apos;ont pas été modifiées : l&apos;utilisateur qui les a ouvertes n&apos;est plus connecté.</translation>
    </message>
    <message>
        <source>The logger&apos;s password has not been given.</source>
        <translation>Le mot de passe de l&apos;enregistreur n&apos;a pas été saisi.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail: %1</source>
        <translation>Non consigné dans la piste d&apos;audit : %1</translation>
    </message>
    <message>
        <source>The audit trail file %1 could not be written: this action is not recorded.
%2</source>
        <translation>Impossible d&apos;écrire le fichier de piste d&apos;audit %1 : cette action n&apos;est pas consignée.
%2</translation>
    </message>
    <message>
        <source>the id must be 1 to 16 letters, digits or &quot;-&quot;.</source>
        <translation>l&apos;ID doit comporter de 1 à 16 lettres, chiffres ou « - ».</translation>
    </message>
    <message>
        <source>Calibration dates not asked for: </source>
        <translation>Dates d&apos;étalonnage non demandées : </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Obtenir les dates d&apos;étalonnage : </translation>
    </message>
    <message>
        <source>Calibration dates not sent: </source>
        <translation>Dates d&apos;étalonnage non envoyées : </translation>
    </message>
    <message>
        <source>Calibration file not asked for: </source>
        <translation>Fichier d&apos;étalonnage non demandé : </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Ouvrir des fichiers d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Calibration Files (*.ini)</source>
        <translation>Fichiers d&apos;étalonnage (*.ini)</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Les nouveaux coefficients d&apos;étalonnage seront transférés dans l&apos;enregistreur lors de la prochaine configuration.</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Enregistreur de données</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Obtenir le fichier d&apos;étalonnage du serveur : </translation>
    </message>
    <message>
        <source>Calibration write refused: integrity check failed</source>
        <translation>Écriture de l&apos;étalonnage refusée : échec du contrôle d&apos;intégrité</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration is that of %1, not of this logger&apos;s %2</source>
        <translation>Écriture de l&apos;étalonnage refusée : l&apos;étalonnage est celui de %1, pas celui de %2 de cet enregistreur</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration file was read for another kind of model; open it again with this logger current</source>
        <translation>Écriture de l&apos;étalonnage refusée : le fichier d&apos;étalonnage a été lu pour un autre type de modèle ; ouvrez-le à nouveau avec cet enregistreur sélectionné</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Écrire l&apos;étalonnage dans l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Effacer l&apos;étalonnage de l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Calibration file not read: %1</source>
        <translation>Fichier d&apos;étalonnage non lu : %1</translation>
    </message>
    <message>
        <source>Calibration file not saved: %1</source>
        <translation>Fichier d&apos;étalonnage non enregistré : %1</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Ouvrir un fichier d&apos;étalonnage de référence</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Dossier d&apos;étalonnage des enregistreurs</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Dossier des rapports d&apos;étalonnage PDF</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Rapport d&apos;étalonnage auto : arrêté !</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Zoom ajusté à l&apos;écran</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Attention : vous avez choisi des options de démarrage qui peuvent survenir après l&apos;heure d&apos;arrêt automatique, qui met fin à l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>Une configuration d&apos;enregistreur est en cours.</translation>
    </message>
    <message>
        <source>A firmware update is running.</source>
        <translation>Une mise à jour du firmware est en cours.</translation>
    </message>
    <message>
        <source>Please wait: %1 is not finished yet.</source>
        <translation>Veuillez patienter : %1 n’est pas encore terminé.</translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Échec de la vérification, enregistreur : </translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Le mot de passe dépasse 16 octets.</translation>
    </message>
    <message>
        <source>The sampling rate is 0: set it before configuring the logger.</source>
        <translation>L&apos;intervalle de mesure est 0 : réglez-le avant de configurer l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>L&apos;heure de démarrage automatique est passée.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>L&apos;heure d&apos;arrêt automatique est passée.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configurer l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Vérification de l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>The logger template could not be written: </source>
        <translation>Impossible d&apos;écrire le modèle de l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>The logger template could not be written to the logger: </source>
        <translation>Impossible d&apos;écrire le modèle dans l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger: </source>
        <translation>Impossible d&apos;écrire la commande d&apos;horloge dans l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>File not opened: </source>
        <translation>Fichier non ouvert : </translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>ce n&apos;est pas un fichier de données d&apos;un enregistreur connu</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Ce dossier de base n&apos;existe pas : </translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 n&apos;a pas été écrit : %2</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Enregistré :</translation>
    </message>
    <message>
        <source>The report table holds no rows of this logger.</source>
        <translation>Le tableau du rapport ne contient aucune ligne de cet enregistreur.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Enregistrer le fichier sous...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Fichiers texte (*.txt);;Fichiers Excel (*.csv);;Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copier le graphique dans le presse-papiers.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Dossier de base</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Ouvrir un fichier modèle</translation>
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
        <translation>La fin du rapport doit suivre son début : %1</translation>
    </message>
    <message>
        <source>The graph shows no record of this recording.</source>
        <translation>Le graphique n&apos;affiche aucune mesure de cet enregistrement.</translation>
    </message>
    <message>
        <source>The recording could not be read again: %1</source>
        <translation>Impossible de relire l&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>A logger&apos;s own volume is not written: %1</source>
        <translation>Le volume propre d&apos;un enregistreur n&apos;est pas modifié : %1</translation>
    </message>
    <message>
        <source>The range is longer than the recording of: %1</source>
        <translation>La plage dépasse l&apos;enregistrement de : %1</translation>
    </message>
    <message>
        <source>The text stays with %1 until it is saved.</source>
        <translation>Le texte reste associé à %1 jusqu&apos;à son enregistrement.</translation>
    </message>
    <message>
        <source>The newest firmware could not be had from the update server.</source>
        <translation>Impossible d&apos;obtenir le dernier firmware du serveur de mise à jour.</translation>
    </message>
    <message>
        <source> - not recorded in the audit trail</source>
        <translation> - non consigné dans la piste d&apos;audit</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Calibration not written: the logger changed while its calibration was fetched.</source>
        <translation>Étalonnage non écrit : l&apos;enregistreur a changé pendant la récupération de son étalonnage.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Utilisateur : %3 (n° %4)</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Attention !

Mot de passe incorrect, veuillez réessayer...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Ce nom d&apos;utilisateur est déjà pris : </translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Impossible d&apos;enregistrer les paramètres.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Délai de déconnexion modifié : %1 min</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Dossier de destination de la sauvegarde</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Sauvegarde terminée.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Réussite</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Échec de la sauvegarde.
Erreur</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Dossier de restauration</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Échec de la restauration.
Erreur</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Restauration terminée.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Réussite
Redémarrez l&apos;application...</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>start of the reassessment range</comment>
        <translation>Début</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>end of the reassessment range</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Réévaluation : %1/%2</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Arrêté, prêt à redémarrer</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>Délai de démarrage en cours</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (fichier)</translation>
    </message>
    <message>
        <source>The logged-in user has no right for this action.</source>
        <translation>L&apos;utilisateur connecté n&apos;a pas le droit d&apos;effectuer cette action.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Échec de la configuration, enregistreur : </translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Échec de la configuration : </translation>
    </message>
    <message>
        <source>The maker&apos;s web site cannot be reached. Check the connection to the internet, then try again.</source>
        <translation>Le site web du fabricant est inaccessible. Vérifiez la connexion à Internet, puis réessayez.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Nothing will be written into the logger.</source>
        <translation>Rien ne sera écrit dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The configuration tab does not show %1: nothing was written.</source>
        <translation>L&apos;onglet de configuration n&apos;affiche pas %1 : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 cannot be kept at the sampling rate %2: type a shorter one. Nothing was written.</source>
        <translation>Un délai ou total d&apos;alarme de %1 ne peut pas être conservé à la cadence %2 : saisissez une durée plus courte. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 is longer than the logger keeps at the sampling rate %2 (at most %3). Nothing was written.</source>
        <translation>Un délai ou total d&apos;alarme de %1 dépasse ce que l&apos;enregistreur conserve à la cadence %2 (au plus %3). Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The start delay of %1 is longer than the editor holds: type a shorter one. Nothing was written.</source>
        <translation>Le délai de démarrage de %1 dépasse ce que le champ peut contenir : saisissez une durée plus courte. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 holds no http or https address.</source>
        <translation>%1 ne contient aucune adresse http ou https.</translation>
    </message>
    <message>
        <source>The home page address was not used: %1</source>
        <translation>L&apos;adresse de la page d&apos;accueil n&apos;a pas été utilisée : %1</translation>
    </message>
    <message>
        <source>The settings were not read; the program uses the default settings: %1</source>
        <translation>Les paramètres n&apos;ont pas été lus ; le programme utilise les paramètres par défaut : %1</translation>
    </message>
    <message>
        <source>%1 lies in the users folder %2, which only user administration writes.</source>
        <translation>%1 se trouve dans le dossier des utilisateurs %2, où seule l&apos;administration des utilisateurs écrit.</translation>
    </message>
    <message>
        <source>%1 leads through a link into the users folder %2, which only user administration writes.</source>
        <translation>%1 mène par un lien dans le dossier des utilisateurs %2, où seule l&apos;administration des utilisateurs écrit.</translation>
    </message>
    <message>
        <source>%1 cannot be used: its links form a loop or a chain too long to follow.</source>
        <translation>%1 ne peut pas être utilisé : ses liens forment une boucle ou une chaîne trop longue pour être suivie.</translation>
    </message>
    <message>
        <source>%1 cannot be used: the link %2 on its way cannot be read.</source>
        <translation>%1 ne peut pas être utilisé : le lien %2 sur son chemin ne peut pas être lu.</translation>
    </message>
    <message>
        <source> - the readings keep their recorded interval</source>
        <translation> - les mesures gardent leur intervalle de mesure enregistré</translation>
    </message>
    <message>
        <source>%1 lies in no folder for files: choose the home folder in the preferences.</source>
        <translation>%1 ne se trouve dans aucun dossier de fichiers : choisissez le dossier de base dans les préférences.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer les paramètres : %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 on its way is a link, not a folder</source>
        <translation>Impossible d&apos;écrire %1 : le dossier %2 sur son chemin est un lien, pas un dossier</translation>
    </message>
    <message>
        <source>The profile %1 is no longer in the settings: it was removed in another window. Nothing was changed.</source>
        <translation>Le profil %1 n&apos;est plus dans les paramètres : il a été supprimé dans une autre fenêtre. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 was not written: only a name ending in .vxl, .txt, .csv or .pdf is saved.</source>
        <translation>%1 n&apos;a pas été écrit : seul un nom se terminant par .vxl, .txt, .csv ou .pdf est enregistré.</translation>
    </message>
    <message>
        <source>only a logger data file ending in .vxl is opened</source>
        <translation>seul un fichier de données d&apos;enregistreur se terminant par .vxl est ouvert</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not received from the server: %2</source>
        <translation>Dates d&apos;étalonnage de %1 non reçues du serveur : %2</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not taken from the server&apos;s answer: the logger was not configured.</source>
        <translation>Dates d&apos;étalonnage de %1 non reprises de la réponse du serveur : l&apos;enregistreur n&apos;a pas été configuré.</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not sent to the server: %2</source>
        <translation>Dates d&apos;étalonnage de %1 non envoyées au serveur : %2</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Longueur maximale du mot de passe : 16 caractères</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>c&apos;est un tube nommé (FIFO), pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>c&apos;est un lien, pas un fichier</translation>
    </message>
    <message>
        <source>%1; the new file is there all the same, though the disk did not confirm it</source>
        <translation>%1 ; le nouveau fichier est là malgré tout, bien que le disque ne l&apos;ait pas confirmé</translation>
    </message>
</context>
<context>
    <name>SavedRecording</name>
    <message>
        <source>the file there holds another recording, which is kept</source>
        <translation>le fichier existant contient un autre enregistrement, qui est conservé</translation>
    </message>
    <message>
        <source>%1 beside it may be another logger&apos;s, and is kept</source>
        <translation>%1 à côté appartient peut-être à un autre enregistreur et est conservé</translation>
    </message>
    <message>
        <source>the file there may be another logger&apos;s, and is kept</source>
        <translation>le fichier existant appartient peut-être à un autre enregistreur et est conservé</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>Le fichier de verrou %1 ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>The file reads back otherwise than it was written.</source>
        <translation>Le fichier relu diffère de ce qui a été écrit.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Plus d&apos;espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non autorisée</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Descripteur de fichier périmé</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Aucun verrou disponible</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Périphérique ou adresse introuvable</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Périphérique introuvable</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
</context>
<context>
    <name>TabFill</name>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
</context>
<context>
    <name>UnfinishedWrite</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot lock %1.</source>
        <translation>Impossible de verrouiller %1.</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Impossible de verrouiller %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
</TS>
