<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>Quant a mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; versió&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 Els desenvolupadors de mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Aquest programari és experimental.

Distribuït sota la llicència de programari MIT; vegeu el fitxer adjunt COPYING.

Aquest producte inclou programari desenvolupat pel projecte OpenSSL per a l&apos;ús a l&apos;OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Llibreta d&apos;adreces</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Aquestes són les vostres adreces mosVantrel per rebre pagaments. Podeu donar-ne una de diferent a cada remitent per saber qui us paga.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Feu doble clic per editar l&apos;adreça o l&apos;etiqueta</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Crea una adreça nova</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>Adreça &amp;nova</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Copia l&apos;adreça seleccionada al porta-retalls del sistema</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copia l&apos;adreça</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Mostra el codi &amp;QR</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Signa un missatge per demostrar que sou propietari d&apos;una adreça mosVantrel</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Signa un &amp;missatge</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Verifica un missatge per assegurar-vos que s&apos;ha signat amb una adreça mosVantrel concreta</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verifica un missatge</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Elimina de la llista l&apos;adreça seleccionada</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Copia l&apos;e&amp;tiqueta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;dita</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Exporta la llibreta d&apos;adreces</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Fitxer separat per comes (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Error en exportar</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>No s&apos;ha pogut escriure al fitxer %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adreça</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sense etiqueta)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Frase de pas</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Introduïu la frase de pas</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Frase de pas nova</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Repetiu la frase de pas nova</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Serveix per impedir enviaments trivials de diners si el compte del sistema està compromès. No ofereix seguretat real.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Només per al staking</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Introduïu la frase de pas nova del moneder.&lt;br/&gt;Feu servir una frase de pas de &lt;b&gt;10 o més caràcters aleatoris&lt;/b&gt;, o de &lt;b&gt;vuit o més paraules&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Xifra el moneder</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Aquesta operació necessita la frase de pas del moneder per desbloquejar-lo.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Desbloqueja el moneder</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Aquesta operació necessita la frase de pas del moneder per desxifrar-lo.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Desxifra el moneder</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Canvia la frase de pas</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Introduïu la frase de pas antiga i la nova del moneder.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Confirmeu el xifratge del moneder</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Avís: si xifreu el moneder i perdeu la frase de pas, &lt;b&gt;PERDREU TOTES LES MONEDES&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Segur que voleu xifrar el moneder?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>El xifratge del moneder ha fallat</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>Les frases de pas introduïdes no coincideixen.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Moneder xifrat</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel es tancarà ara per acabar el xifratge. Recordeu que xifrar el moneder no protegeix del tot les monedes d&apos;un robatori per programari maliciós que infecti l&apos;ordinador.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>IMPORTANT: cal substituir totes les còpies de seguretat anteriors del fitxer del moneder pel nou fitxer xifrat. Per motius de seguretat, les còpies anteriors del fitxer sense xifrar deixaran de servir tan bon punt comenceu a fer servir el moneder xifrat nou.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>El xifratge del moneder ha fallat per un error intern. El moneder no s&apos;ha xifrat.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>El desbloqueig del moneder ha fallat</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>La frase de pas introduïda per desxifrar el moneder és incorrecta.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>El desxifratge del moneder ha fallat</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>La frase de pas del moneder s&apos;ha canviat correctament.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Avís: la tecla de majúscules està activada!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Explorador de blocs</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Vídeos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Fòrum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Xarxes socials&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Xat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorador&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Lloc web&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Missatgeria&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Tauler&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trade&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Intercanvi&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Explorador de blocs</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Vés al bloc</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Alçada del bloc:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Hash del bloc:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Arrel de Merkle del bloc:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce del bloc:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits del bloc:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Marca de temps del bloc:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Dificultat del bloc:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Descodifica una transacció</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID de la transacció:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Valor de sortida:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Tarifes:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Sortides:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Entrades:</translation>
    </message>
</context>
<context>
    <name>CaldrixGUI</name>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Moneder</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Resum</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Mostra el resum general del moneder</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Envia</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Envia monedes a una adreça mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>Re&amp;bre</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Mostra la llista d&apos;adreces per rebre pagaments</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transaccions</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Navega per l&apos;historial de transaccions</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>A&amp;dreces</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Edita la llista d&apos;adreces i etiquetes desades</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>En&amp;llaços</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Explora els enllaços</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Surt de l&apos;aplicació</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>Quant a &amp;mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Mostra informació sobre mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Quant a &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Mostra informació sobre Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcions...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Modifica les opcions de configuració de mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>Mostra / &amp;Amaga</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>&amp;Xifra el moneder...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Xifra o desxifra el moneder</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>&amp;Còpia de seguretat del moneder...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Fes una còpia de seguretat del moneder en una altra ubicació</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>Canvia la &amp;frase de pas...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Canvia la frase de pas que xifra el moneder</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>&amp;Desbloqueja el moneder...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Desbloqueja el moneder</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>&amp;Bloqueja el moneder</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Bloqueja el moneder</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Signa un &amp;missatge...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>&amp;Verifica un missatge...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporta...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Exporta a un fitxer les dades de la pestanya actual</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>Consola de &amp;depuració</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Obre la consola de depuració i diagnòstic</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuració</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Barra de pestanyes</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>Client mosVantrel</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[xarxa de proves]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Gestió d&apos;URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>No s&apos;ha pogut analitzar l&apos;URI! Pot ser per una adreça mosVantrel no vàlida o per paràmetres d&apos;URI mal formats.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Còpia de seguretat del moneder</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Dades del moneder (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>La còpia de seguretat ha fallat</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>S&apos;ha produït un error en desar les dades del moneder a la nova ubicació.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n connexió activa amb la xarxa mosVantrel</numerusform>
            <numerusform>%n connexions actives amb la xarxa mosVantrel</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       S&apos;està sincronitzant amb la xarxa...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n bloc restant</numerusform>
            <numerusform>~%n blocs restants</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>S&apos;han baixat %1 de %2 blocs de l&apos;historial de transaccions (%3% fet).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>S&apos;han baixat %1 blocs de l&apos;historial de transaccions.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualitzat</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>S&apos;està posant al dia...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>L&apos;últim bloc rebut es va generar %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>El moneder està &lt;b&gt;xifrat&lt;/b&gt; i actualment &lt;b&gt;desbloquejat&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>El moneder està &lt;b&gt;xifrat&lt;/b&gt; i actualment &lt;b&gt;bloquejat&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Fent staking.&lt;br&gt;El vostre pes és %1&lt;br&gt;El pes de la xarxa és %2&lt;br&gt;Temps estimat per obtenir una recompensa: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Sense staking perquè el moneder està bloquejat</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Sense staking perquè el moneder està fora de línia</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Sense staking perquè el moneder s&apos;està sincronitzant</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Sense staking perquè no teniu monedes madures</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Sense staking</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Aquesta transacció supera el límit de mida. Encara la podeu enviar amb una tarifa de %1, que va als nodes que processen la transacció i ajuda a mantenir la xarxa. Voleu pagar la tarifa?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Confirmeu la tarifa de la transacció</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Transacció enviada</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Transacció entrant</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Data: %1
Import: %2
Tipus: %3
Adreça: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>S&apos;ha produït un error greu. mosVantrel ja no pot continuar amb seguretat i es tancarà.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>fa %n segon</numerusform>
            <numerusform>fa %n segons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>fa %n minut</numerusform>
            <numerusform>fa %n minuts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>fa %n hora</numerusform>
            <numerusform>fa %n hores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>fa %n dia</numerusform>
            <numerusform>fa %n dies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segon</numerusform>
            <numerusform>%n segons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n hores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dies</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Alerta de la xarxa</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Control de monedes</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantitat:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bytes:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Import:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioritat:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Tarifa:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Sortida baixa:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Després de la tarifa:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Canvi:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>(Des)selecciona-ho tot</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Mode arbre</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Mode llista</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Confirmacions</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmat</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Pes</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adreça</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritat</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copia l&apos;adreça</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copia l&apos;etiqueta</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copia l&apos;import</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copia l&apos;ID de la transacció</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copia la quantitat</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copia la tarifa</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copia l&apos;import després de la tarifa</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copia els bytes</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copia la prioritat</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copia la sortida baixa</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copia el canvi</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>la més alta</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>mitjana-alta</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mitjana</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>mitjana-baixa</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baixa</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>la més baixa</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Aquesta etiqueta es posa vermella si la mida de la transacció supera els 10000 bytes.

 Això vol dir que cal una tarifa d&apos;almenys %1 per kB.

 Pot variar +/- 1 byte per entrada.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Les transaccions amb més prioritat entren més fàcilment en un bloc.

Aquesta etiqueta es posa vermella si la prioritat és inferior a «mitjana».

 Això vol dir que cal una tarifa d&apos;almenys %1 per kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Aquesta etiqueta es posa vermella si algun destinatari rep un import inferior a %1.

 Això vol dir que cal una tarifa d&apos;almenys %2. 

 Els imports inferiors a 0,546 vegades la tarifa mínima de retransmissió es mostren com a POLS.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Aquesta etiqueta es posa vermella si el canvi és inferior a %1.

 Això vol dir que cal una tarifa d&apos;almenys %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sense etiqueta)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(canvi)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>canvi de %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Edita l&apos;adreça</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Etiqueta</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>L&apos;etiqueta associada a aquesta entrada de la llibreta d&apos;adreces</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adreça</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>L&apos;adreça associada a aquesta entrada de la llibreta d&apos;adreces. Només es pot modificar en les adreces d&apos;enviament.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Adreça de recepció nova</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Adreça d&apos;enviament nova</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Edita l&apos;adreça de recepció</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Edita l&apos;adreça d&apos;enviament</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>L&apos;adreça introduïda «%1» no és una adreça mosVantrel vàlida.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>L&apos;adreça introduïda «%1» ja és a la llibreta d&apos;adreces.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>No s&apos;ha pogut desbloquejar el moneder.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Ha fallat la generació de la clau nova.</translation>
    </message>
</context>
<context>
    <name>GUIUtil::HelpMessageBox</name>
    <message>
        <source>mosVantrel-Qt</source>
        <translation>mosVantrel-Qt</translation>
    </message>
    <message>
        <source>version</source>
        <translation>versió</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Ús:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>opcions de la línia d&apos;ordres</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Opcions de la interfície</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Estableix l&apos;idioma, per exemple «de_DE» (per defecte: idioma del sistema)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Inicia minimitzat</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Mostra la pantalla de benvinguda en iniciar (per defecte: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcions</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Principal</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Tarifa opcional per kB que ajuda que les transaccions es processin ràpidament. La majoria de transaccions ocupen 1 kB. Es recomana una tarifa de 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Paga la &amp;tarifa de transacció</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>L&apos;import reservat no participa en el staking i, per tant, es pot gastar en qualsevol moment.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Inicia mosVantrel automàticament en iniciar la sessió al sistema.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>&amp;Inicia mosVantrel en iniciar la sessió</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Separa les bases de dades de blocs i d&apos;adreces en aturar. Així es poden moure a un altre directori de dades, però l&apos;aturada és més lenta. El moneder sempre se separa.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>&amp;Separa les bases de dades en aturar</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Xarxa</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Obre automàticament el port del client mosVantrel a l&apos;encaminador. Només funciona si l&apos;encaminador admet UPnP i el té activat.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Mapeja el port amb &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Connecta a la xarxa mosVantrel a través d&apos;un proxy SOCKS (per exemple, en connectar-vos per Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>Co&amp;nnecta a través d&apos;un proxy SOCKS:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP del proxy:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Adreça IP del proxy (per exemple, 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Port del proxy (per exemple, 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>V&amp;ersió de SOCKS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Versió SOCKS del proxy (per exemple, 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Finestra</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Mostra només una icona a la safata després de minimitzar la finestra.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimitza a la safata en lloc de la barra de tasques</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Minimitza en lloc de sortir de l&apos;aplicació en tancar la finestra. Amb aquesta opció activada, l&apos;aplicació només es tanca en triar Surt al menú.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Minimitza en &amp;tancar</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Visualització</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Idioma de la interfície:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Aquí es pot establir l&apos;idioma de la interfície. El canvi tindrà efecte en reiniciar mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Unitat per mostrar els imports:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Trieu la subdivisió per defecte que es mostra a la interfície i en enviar monedes.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Si es mostren o no les adreces mosVantrel a la llista de transaccions.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Mostra les adr&amp;eces a la llista de transaccions</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Si es mostren o no les funcions de control de monedes.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;D&apos;acord</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ap&amp;lica</translation>
    </message>
    <message>
        <source>default</source>
        <translation>per defecte</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avís</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>El canvi tindrà efecte en reiniciar mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>L&apos;adreça del proxy indicada no és vàlida.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Mostra les funcions de control de &amp;monedes</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>La informació que es mostra pot estar desactualitzada. El moneder se sincronitza automàticament amb la xarxa mosVantrel quan s&apos;estableix una connexió, però aquest procés encara no ha acabat.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>El vostre saldo total actual</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Stake:</translation>
    </message>
    <message>
        <source>Total of coins that was staked, and do not yet count toward the current balance</source>
        <translation>Total de monedes en stake que encara no compten en el saldo actual</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Pendent:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Total de transaccions que encara s&apos;han de confirmar i que encara no compten en el saldo actual</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Disponible:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>El vostre saldo disponible actual</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Immadur:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Saldo minat que encara no ha madurat</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Transaccions recents&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>dessincronitzat</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RPCConsole</name>
    <message>
        <source>mosVantrel - Debug window</source>
        <translation>mosVantrel - Finestra de depuració</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informació</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nom del client</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Versió del client</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Versió d&apos;OpenSSL en ús</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Data de compilació</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Hora d&apos;inici</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Xarxa</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Nombre de connexions</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>A la xarxa de proves</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Cadena de blocs</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Nombre actual de blocs</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Total estimat de blocs</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Hora de l&apos;últim bloc</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Fitxer de registre de depuració</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Obre el fitxer de registre de depuració de mosVantrel del directori de dades actual. Pot trigar uns segons si el fitxer és gran.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Obre</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Opcions de la línia d&apos;ordres</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Mostra el missatge d&apos;ajuda de mosVantrel-Qt amb la llista d&apos;opcions de la línia d&apos;ordres de mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostra</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Consola</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Neteja la consola</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Us donem la benvinguda a la consola RPC de mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Feu servir les fletxes amunt i avall per navegar per l&apos;historial, i &lt;b&gt;Ctrl-L&lt;/b&gt; per netejar la pantalla.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Escriviu &lt;b&gt;help&lt;/b&gt; per veure les ordres disponibles.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Error d&apos;anàlisi: &apos; o &quot; sense tancar</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Envia monedes</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Funcions de control de monedes</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Entrades...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Seleccionades automàticament</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Fons insuficients!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantitat:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bytes:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Import:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioritat:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mitjana</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Tarifa:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Sortida baixa:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Després de la tarifa:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Canvi</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Retorna el canvi</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Adreça de canvi personalitzada</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Divideix en blocs</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Nombre de blocs a crear:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Mida del bloc:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Envia a diversos destinataris alhora</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Afegeix un &amp;destinatari</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Elimina tots els camps de la transacció</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Esborra-ho &amp;tot</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>Confirmeu l&apos;enviament</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>E&amp;nvia</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Introduïu una adreça mosVantrel (p. ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Nombre de blocs a crear</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copia la quantitat</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copia l&apos;import</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copia la tarifa</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copia l&apos;import després de la tarifa</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copia els bytes</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copia la prioritat</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copia la sortida baixa</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copia el canvi</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>L&apos;eina de divisió en blocs no funciona amb diverses adreces. Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>L&apos;eina de divisió en blocs pot crear com a màxim %1 blocs d&apos;aquest import. Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; en %4 blocs de %5 cadascun a %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; a %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Confirmeu l&apos;enviament de monedes</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Segur que voleu enviar %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>L&apos;import a pagar ha de ser més gran que 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>L&apos;adreça del destinatari no és vàlida; comproveu-la.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>L&apos;import supera el vostre saldo.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>El total supera el vostre saldo si s&apos;hi inclou la tarifa de transacció de %1.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Adreça duplicada: només es pot enviar una vegada a cada adreça en cada enviament.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Error: ha fallat la creació de la transacció.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Error: s&apos;ha rebutjat la transacció. Pot passar si algunes monedes del moneder ja s&apos;han gastat, per exemple si heu fet servir una còpia de wallet.dat i les monedes s&apos;han gastat a la còpia però aquí no consten com a gastades.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>No es poden fer servir alhora una adreça de canvi personalitzada i el retorn del canvi. Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>AVÍS: adreça mosVantrel no vàlida</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sense etiqueta)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>AVÍS: adreça de canvi desconeguda</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>&amp;Paga a:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>L&apos;adreça on enviar el pagament (p. ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Trieu una adreça de la llibreta d&apos;adreces</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Enganxa l&apos;adreça des del porta-retalls</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Elimina aquest destinatari</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Etiqueta:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Introduïu una etiqueta per a aquesta adreça per afegir-la a la llibreta d&apos;adreces</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Import:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Introduïu una adreça mosVantrel (p. ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Signatures - Signa / verifica un missatge</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Signa el missatge</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Podeu signar missatges amb les vostres adreces per demostrar que són vostres. No signeu res d&apos;imprecís: els atacs de pesca electrònica poden intentar que signeu la vostra identitat a favor seu. Signeu només declaracions completament detallades amb les quals estigueu d&apos;acord.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>L&apos;adreça amb què es signarà el missatge (p. ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Introduïu una adreça mosVantrel (p. ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Trieu una adreça de la llibreta d&apos;adreces</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Enganxa l&apos;adreça des del porta-retalls</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Introduïu aquí el missatge que voleu signar</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Feu clic a «Signa el missatge» per generar la signatura</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Copia la signatura actual al porta-retalls del sistema</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Signa el missatge per demostrar que sou propietari d&apos;aquesta adreça mosVantrel</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Restableix tots els camps de signatura</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Esborra-ho &amp;tot</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verifica el missatge</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Introduïu a continuació l&apos;adreça que signa, el missatge (copieu exactament els salts de línia, espais, tabulacions, etc.) i la signatura per verificar el missatge. No llegiu a la signatura més del que diu el missatge signat, per no caure en un atac d&apos;intermediari.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>L&apos;adreça amb què es va signar el missatge (p. ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Introduïu la signatura mosVantrel</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Verifica el missatge per assegurar-vos que es va signar amb l&apos;adreça mosVantrel indicada</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Restableix tots els camps de verificació</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>L&apos;adreça introduïda no és vàlida.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Comproveu l&apos;adreça i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>L&apos;adreça introduïda no correspon a cap clau.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>S&apos;ha cancel·lat el desbloqueig del moneder.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>La clau privada de l&apos;adreça introduïda no està disponible.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Ha fallat la signatura del missatge.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Missatge signat.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>No s&apos;ha pogut descodificar la signatura.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Comproveu la signatura i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>La signatura no coincideix amb el resum del missatge.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Ha fallat la verificació del missatge.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Missatge verificat.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Oberta fins a %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Oberta durant %n bloc</numerusform>
            <numerusform>Oberta durant %n blocs</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>en conflicte</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/fora de línia</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/sense confirmar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estat</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, encara no s&apos;ha difós correctament</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, difosa a través de %n node</numerusform>
            <numerusform>, difosa a través de %n nodes</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Generat</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconegut</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>adreça pròpia</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etiqueta</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crèdit</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>madura d&apos;aquí a %n bloc</numerusform>
            <numerusform>madura d&apos;aquí a %n blocs</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>no acceptada</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Dèbit</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Tarifa de transacció</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Import net</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Missatge</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentari</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de la transacció</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Les monedes generades han de madurar %1 blocs abans de poder-les gastar. Quan vau generar aquest bloc, es va difondre a la xarxa per afegir-lo a la cadena de blocs. Si no entra a la cadena, el seu estat canviarà a «no acceptada» i no es podrà gastar. Això pot passar de tant en tant si un altre node genera un bloc pocs segons després del vostre.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Informació de depuració</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transacció</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entrades</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>true</source>
        <translation>cert</translation>
    </message>
    <message>
        <source>false</source>
        <translation>fals</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n confirmació</numerusform>
            <numerusform>%n confirmacions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Detalls de la transacció</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Aquest plafó mostra una descripció detallada de la transacció</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipus</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adreça</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Oberta fins a %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Oberta durant %n bloc més</numerusform>
            <numerusform>Oberta durant %n blocs més</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Fora de línia</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Sense confirmar</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>En conflicte</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Cap altre node no ha rebut aquest bloc i probablement no serà acceptat!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Generat però no acceptat</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minat</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Enviat a</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Rebut amb</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Rebut de</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Pagament a un mateix</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(n/d)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Estat de la transacció. Passeu el ratolí per sobre d&apos;aquest camp per veure el nombre de confirmacions.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Data i hora en què es va rebre la transacció.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Tipus de transacció.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Adreça de destinació de la transacció.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Import restat o afegit al saldo.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Confirmada (%n confirmació)</numerusform>
            <numerusform>Confirmada (%n confirmacions)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Immadura (%n confirmació, disponible després de %1)</numerusform>
            <numerusform>Immadura (%n confirmacions, disponible després de %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Confirmant (%n de %1 confirmacions recomanades)</numerusform>
            <numerusform>Confirmant (%n de %1 confirmacions recomanades)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Totes</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Avui</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Aquesta setmana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Aquest mes</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>El mes passat</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Aquest any</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Interval...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Rebudes amb</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Enviades a</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>A un mateix</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minades</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altres</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Introduïu una adreça o etiqueta per cercar</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Import mínim</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copia l&apos;adreça</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copia l&apos;etiqueta</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copia l&apos;import</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copia l&apos;ID de la transacció</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Edita l&apos;etiqueta</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Mostra els detalls de la transacció</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Exporta les dades de les transaccions</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Fitxer separat per comes (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmada</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipus</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adreça</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Error en exportar</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>No s&apos;ha pogut escriure al fitxer %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>S&apos;està enviant...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Avís: comproveu que la data i l&apos;hora de l&apos;ordinador són correctes! Si el rellotge no va bé, mosVantrel no funcionarà correctament.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>AVÍS: s&apos;ha detectat una violació del punt de control sincronitzat, però s&apos;ha omès!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Avís: aquesta versió és obsoleta, cal actualitzar-la!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Avís: queda poc espai al disc!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>AVÍS: s&apos;ha trobat un punt de control no vàlid! Pot ser que les transaccions que es mostren no siguin correctes! Potser cal que actualitzeu o que aviseu els desenvolupadors.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>No es pot vincular a %s en aquest ordinador. Probablement mosVantrel ja s&apos;està executant.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>No es pot vincular a %s en aquest ordinador (bind ha retornat l&apos;error %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>S&apos;està tornant a explorar...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Error: el moneder està bloquejat, no es pot crear la transacció  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Error: el moneder només està desbloquejat per al staking, no es pot crear la transacció.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Error: aquesta transacció requereix una tarifa d&apos;almenys %s per l&apos;import, la complexitat o l&apos;ús de fons rebuts fa poc  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Error: ha fallat la creació de la transacció  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>S&apos;està enviant...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Error: s&apos;ha rebutjat la transacció.  Pot passar si algunes monedes del moneder ja s&apos;han gastat, per exemple si heu fet servir una còpia de wallet.dat i les monedes s&apos;han gastat a la còpia però aquí no consten com a gastades.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Import no vàlid</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Fons insuficients</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Avís: no s&apos;ha pogut reescriure el fitxer del moneder després del xifratge; encara pot contenir claus sense xifrar.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Avís: no s&apos;han pogut esborrar els registres de la base de dades després del xifratge; encara poden contenir claus sense xifrar.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Qualsevol còpia de seguretat anterior del moneder encara conté les claus sense xifrar: feu-ne una de nova i destruïu les antigues.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Aquest missatge d&apos;ajuda</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Indica el fitxer de configuració (per defecte: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Indica el fitxer pid (per defecte: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Indica el fitxer del moneder (dins del directori de dades)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Mida de la memòria cau de la base de dades en megabytes (per defecte: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Mida del registre en disc de la base de dades en megabytes (per defecte: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Temps d&apos;espera de connexió en mil·lisegons (per defecte: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Connecta a través d&apos;un proxy socks</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Versió del proxy socks que cal fer servir (4-5, per defecte: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Fes servir el proxy per arribar als serveis ocults de tor (per defecte: el mateix que -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Permet les cerques DNS per a -addnode, -seednode i -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Escolta connexions al &lt;port&gt; (per defecte: 56740 o xarxa de proves: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Mantén com a màxim &lt;n&gt; connexions amb iguals (per defecte: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Afegeix un node al qual connectar-se i intenta mantenir la connexió oberta</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Connecta només als nodes indicats</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Connecta a un node per obtenir adreces d&apos;iguals i desconnecta</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Indica la vostra adreça pública</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Connecta només a nodes de la xarxa &lt;net&gt; (IPv4, IPv6 o Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Descobreix la pròpia adreça IP (per defecte: 1 en escoltar i sense -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Accepta connexions de fora (per defecte: 1 si no hi ha -proxy ni -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Vincula a l&apos;adreça indicada. Feu servir la notació [amfitrió]:port per a IPv6</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Troba iguals per consulta DNS (per defecte: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Fes staking amb les monedes per donar suport a la xarxa i obtenir recompenses (per defecte: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Sincronitza l&apos;hora amb altres nodes. Desactiveu-ho si l&apos;hora del sistema és precisa, p. ex. sincronitzada amb NTP (per defecte: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Política de punts de control sincronitzats (per defecte: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Llindar per desconnectar iguals que es comporten malament (per defecte: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Segons durant els quals els iguals que es comporten malament no es poden tornar a connectar (per defecte: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Memòria intermèdia de recepció màxima per connexió, &lt;n&gt;*1000 bytes (per defecte: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Memòria intermèdia d&apos;enviament màxima per connexió, &lt;n&gt;*1000 bytes (per defecte: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Separa les bases de dades de blocs i d&apos;adreces. Allarga l&apos;aturada (per defecte: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Tarifa per KB que s&apos;afegeix a les transaccions que envieu</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Accepta ordres de la línia d&apos;ordres i JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Fes servir la xarxa de proves</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Mostra informació de depuració addicional. Implica totes les altres opcions -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Mostra informació addicional de depuració de la xarxa</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Afegeix una marca de temps davant la sortida de depuració</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Redueix el fitxer debug.log en iniciar el client (per defecte: 1 sense -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Envia la informació de traça/depuració a la consola en lloc del fitxer debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Nom d&apos;usuari per a les connexions JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Contrasenya per a les connexions JSON-RPC</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Permet connexions JSON-RPC des de l&apos;adreça IP indicada</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Envia ordres al node que s&apos;executa a &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Executa una ordre quan canvia el millor bloc (%s a cmd se substitueix pel hash del bloc)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Executa una ordre quan canvia una transacció del moneder (%s a cmd se substitueix pel TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Requereix confirmacions per al canvi (per defecte: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Obliga els scripts de transacció a fer servir operadors PUSH canònics (per defecte: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Executa una ordre quan es rep una alerta rellevant (%s a cmd se substitueix pel missatge)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Actualitza el moneder al format més recent</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Estableix la mida del conjunt de claus a &lt;n&gt; (per defecte: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Torna a explorar la cadena de blocs per trobar transaccions del moneder que hi falten</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Intenta recuperar les claus privades d&apos;un wallet.dat malmès</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Quants blocs cal comprovar en iniciar (per defecte: 2500, 0 = tots)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Rigor de la verificació de blocs (0-6, per defecte: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importa blocs d&apos;un fitxer blk000?.dat extern</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Mida mínima del bloc en bytes (per defecte: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Mida màxima de les transaccions d&apos;alta prioritat o tarifa baixa en bytes (per defecte: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Fes servir OpenSSL (https) per a les connexions JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Fitxer del certificat del servidor (per defecte: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Clau privada del servidor (per defecte: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Xifratges acceptats (per defecte: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcions:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Opcions de creació de blocs:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>Opcions SSL: (vegeu la wiki de Caldrix per configurar SSL)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Import no vàlid per a -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Avís: -paytxfee té un valor molt alt! És la tarifa que pagareu en enviar una transacció.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Import no vàlid per a -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>El moneder %s és fora del directori de dades %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>No es pot blocar el directori de dades %s.  Probablement mosVantrel ja s&apos;està executant.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Port no vàlid per a %s: &apos;%s&apos; (es permet de l&apos;1 al 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>S&apos;està verificant la integritat de la base de dades...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Error en inicialitzar l&apos;entorn de base de dades %s! Per recuperar-lo, FEU UNA CÒPIA DE SEGURETAT D&apos;AQUEST DIRECTORI i després elimineu-ne tot excepte wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>S&apos;ha demanat una versió de proxy -socks desconeguda: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Xarxa desconeguda indicada a -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Adreça -proxy no vàlida: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Adreça -tor no vàlida: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>No es pot resoldre l&apos;adreça -bind: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>No s&apos;ha pogut escoltar a cap port. Feu servir -listen=0 si és el que voleu.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>No es pot resoldre l&apos;adreça -externalip: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Import no vàlid per a -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>No es pot signar el punt de control; checkpointkey incorrecta?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>S&apos;està carregant l&apos;índex de blocs...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Error en carregar blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>S&apos;està important el fitxer de dades de la cadena de blocs.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>No es pot obrir el fitxer de blocs %s per importar-lo</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>No s&apos;ha importat cap bloc dels fitxers -loadblock</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>S&apos;està important el fitxer d&apos;arrencada de la cadena de blocs.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>S&apos;estan carregant les adreces...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Error: no s&apos;ha pogut iniciar el node</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Càrrega completada</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Error en carregar wallet.dat: el moneder està malmès</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Avís: error en llegir wallet.dat! Totes les claus s&apos;han llegit correctament, però poden faltar dades de transaccions o entrades de la llibreta d&apos;adreces, o ser incorrectes.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Error en carregar wallet.dat: el moneder requereix una versió més recent de mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Ha calgut reescriure el moneder: reinicieu mosVantrel per acabar</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Error en carregar wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>No es pot tornar el moneder a una versió anterior</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>No es pot escriure l&apos;adreça per defecte</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Avís: wallet.dat malmès, dades recuperades! El wallet.dat original s&apos;ha desat com a wallet.{timestamp}.bak a %s; si el saldo o les transaccions no són correctes, restaureu una còpia de seguretat.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat malmès, la recuperació ha fallat</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>S&apos;està carregant el moneder...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Cal que establiu rpcpassword=&lt;password&gt; al fitxer de configuració:
%s
Si el fitxer no existeix, creeu-lo amb permisos de lectura només per al propietari.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Per fer servir l&apos;opció %s</translation>
    </message>
    <message>
        <source>%s, you must set a rpcpassword in the configuration file:
 %s
It is recommended you use the following random password:
rpcuser=mosVantrelrpc
rpcpassword=%s
(you do not need to remember this password)
The username and password MUST NOT be the same.
If the file does not exist, create it with owner-readable-only file permissions.
It is also recommended to set alertnotify so you are notified of problems;
for example: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</source>
        <translation>%s, cal que establiu una rpcpassword al fitxer de configuració:
 %s
Es recomana fer servir la contrasenya aleatòria següent:
rpcuser=mosVantrelrpc
rpcpassword=%s
(no cal que recordeu aquesta contrasenya)
El nom d&apos;usuari i la contrasenya NO HAN DE ser iguals.
Si el fitxer no existeix, creeu-lo amb permisos de lectura només per al propietari.
També es recomana establir alertnotify perquè us avisi de problemes;
per exemple: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>S&apos;ha produït un error en configurar el port RPC %u per escoltar en IPv6; es passa a IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>S&apos;ha produït un error en configurar el port RPC %u per escoltar en IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Indica el directori de dades (per defecte: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Troba iguals per IRC (per defecte: 0 o xarxa de proves: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>En crear transaccions, ignora les entrades amb un valor inferior a aquest (per defecte: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Escolta connexions JSON-RPC al &lt;port&gt; (per defecte: 22246 o xarxa de proves: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Mida màxima del bloc en bytes (per defecte: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>El fitxer de blocs %s està malmès: %s. Restaureu el directori de dades des d&apos;una còpia de seguretat, o elimineu els fitxers de blocs (blk0001.dat i els següents) juntament amb la base de dades de l&apos;índex de blocs %s, perquè es torni a baixar la cadena de blocs.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>No es pot fer servir la base de dades de l&apos;índex de blocs %s: %s. Restaureu el directori de dades des d&apos;una còpia de seguretat, o elimineu %s juntament amb els fitxers de blocs (blk0001.dat i els següents), perquè es torni a baixar la cadena de blocs.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Al disc que conté el directori de dades %s li queda massa poc espai: %llu kB lliures, se&apos;n necessiten almenys %llu kB. Allibereu espai i torneu a iniciar mosVantrel.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>El rpcpassword indicat és igual que el rpcuser, cosa que no està permesa: trieu-ne un altre.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Avís: %u de les claus del moneder estan malmeses i no poden signar; restaureu el moneder des d&apos;una còpia de seguretat.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>El fitxer del moneder %s és un enllaç a %s, que no existeix. No es crea cap moneder nou en el seu lloc: restaureu la destinació de l&apos;enllaç, o elimineu l&apos;enllaç per començar un moneder nou.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>No es pot llegir i escriure el fitxer del moneder %s: %s</translation>
    </message>
</context>
</TS>
