<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>Über mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; Version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 Die mosVantrel-Entwickler</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Dies ist experimentelle Software.

Veröffentlicht unter der MIT-Softwarelizenz, siehe die beiliegende Datei COPYING.

Dieses Produkt enthält Software, die vom OpenSSL-Projekt zur Verwendung im OpenSSL-Toolkit entwickelt wurde.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Adressbuch</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Dies sind Ihre mosVantrel-Adressen für den Empfang von Zahlungen. Sie können jedem Absender eine andere Adresse geben, um nachzuvollziehen, wer Sie bezahlt.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Doppelklicken, um die Adresse oder die Bezeichnung zu bearbeiten</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Eine neue Adresse erstellen</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Neue Adresse</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Die ausgewählte Adresse in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>Adresse &amp;kopieren</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>&amp;QR-Code anzeigen</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Eine Nachricht signieren, um zu beweisen, dass Ihnen eine mosVantrel-Adresse gehört</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Nachricht s&amp;ignieren</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Eine Nachricht verifizieren, um sicherzustellen, dass sie mit einer bestimmten mosVantrel-Adresse signiert wurde</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Nachricht &amp;verifizieren</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Die ausgewählte Adresse aus der Liste entfernen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>&amp;Bezeichnung kopieren</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;arbeiten</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Adressbuch exportieren</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Kommagetrennte Datei (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Fehler beim Exportieren</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(keine Bezeichnung)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Passphrase eingeben</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Neue Passphrase</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Neue Passphrase wiederholen</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Verhindert das einfache Senden von Geld, wenn das Benutzerkonto des Betriebssystems kompromittiert ist. Bietet keine echte Sicherheit.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Nur zum Staken</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Geben Sie die neue Passphrase für das Wallet ein.&lt;br/&gt;Bitte verwenden Sie eine Passphrase aus &lt;b&gt;zehn oder mehr zufälligen Zeichen&lt;/b&gt; oder &lt;b&gt;acht oder mehr Wörtern&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Wallet verschlüsseln</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Dieser Vorgang benötigt die Passphrase Ihres Wallets, um es zu entsperren.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Wallet entsperren</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Dieser Vorgang benötigt die Passphrase Ihres Wallets, um es zu entschlüsseln.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Wallet entschlüsseln</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Passphrase ändern</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Geben Sie die alte und die neue Passphrase des Wallets ein.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Verschlüsselung des Wallets bestätigen</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Warnung: Wenn Sie Ihr Wallet verschlüsseln und die Passphrase verlieren, &lt;b&gt;VERLIEREN SIE ALLE IHRE COINS&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Sind Sie sicher, dass Sie Ihr Wallet verschlüsseln möchten?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Verschlüsselung des Wallets fehlgeschlagen</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>Die eingegebenen Passphrasen stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Wallet verschlüsselt</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel wird jetzt beendet, um die Verschlüsselung abzuschließen. Denken Sie daran, dass die Verschlüsselung Ihres Wallets Ihre Coins nicht vollständig vor Diebstahl durch Schadsoftware auf Ihrem Computer schützen kann.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>WICHTIG: Alle früheren Sicherungen Ihrer Wallet-Datei sollten durch die neu erzeugte, verschlüsselte Wallet-Datei ersetzt werden. Aus Sicherheitsgründen werden frühere Sicherungen der unverschlüsselten Wallet-Datei unbrauchbar, sobald Sie das neue, verschlüsselte Wallet verwenden.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Die Verschlüsselung des Wallets ist aufgrund eines internen Fehlers fehlgeschlagen. Ihr Wallet wurde nicht verschlüsselt.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Entsperren des Wallets fehlgeschlagen</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>Die zum Entschlüsseln des Wallets eingegebene Passphrase war falsch.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Entschlüsselung des Wallets fehlgeschlagen</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Die Passphrase des Wallets wurde erfolgreich geändert.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Warnung: Die Feststelltaste ist aktiviert!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Block-Browser</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Soziale Medien&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Webseite&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Mikroblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Pinnwand&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Handel&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Block-Explorer</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Zum Block springen</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Blockhöhe:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Block-Hash:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Merkle-Wurzel:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>Block-nNonce:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>Block-nBits:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Zeitstempel:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Schwierigkeit:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Transaktion entschlüsseln</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>Transaktions-ID:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Ausgangswert:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Gebühren:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Ausgaben:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Eingaben:</translation>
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
        <translation>Wallet</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Übersicht</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Allgemeine Übersicht über das Wallet anzeigen</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Coins an eine mosVantrel-Adresse senden</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Empfangen</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Die Liste der Adressen für den Empfang von Zahlungen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transaktionen</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Den Transaktionsverlauf durchsehen</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>&amp;Adressbuch</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Die Liste der gespeicherten Adressen und Bezeichnungen bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Links erkunden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;Über mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Informationen über mosVantrel anzeigen</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Informationen über Qt anzeigen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Die Einstellungen von mosVantrel ändern</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Zeigen / Verbergen</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>Wallet &amp;verschlüsseln...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Das Wallet verschlüsseln oder entschlüsseln</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>Wallet &amp;sichern...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Das Wallet an einem anderen Ort sichern</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>Passphrase &amp;ändern...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Die Passphrase für die Verschlüsselung des Wallets ändern</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>Wallet &amp;entsperren...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Wallet entsperren</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>Wallet &amp;sperren</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Wallet sperren</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Nachricht s&amp;ignieren...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>Nachricht &amp;verifizieren...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Die Daten der aktuellen Ansicht in eine Datei exportieren</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>&amp;Debug-Konsole</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Die Konsole für Fehlersuche und Diagnose öffnen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>E&amp;instellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Registerkarten</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>mosVantrel-Client</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[Testnetz]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI-Verarbeitung</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>Die URI kann nicht verarbeitet werden! Ursache kann eine ungültige mosVantrel-Adresse oder fehlerhafte URI-Parameter sein.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Wallet sichern</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Wallet-Daten (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Beim Speichern der Wallet-Daten am neuen Ort ist ein Fehler aufgetreten.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n aktive Verbindung zum mosVantrel-Netzwerk</numerusform>
            <numerusform>%n aktive Verbindungen zum mosVantrel-Netzwerk</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Synchronisierung mit dem Netzwerk...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n Block verbleibend</numerusform>
            <numerusform>~%n Blöcke verbleibend</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>%1 von %2 Blöcken des Transaktionsverlaufs heruntergeladen (%3% erledigt).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>%1 Blöcke des Transaktionsverlaufs heruntergeladen.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Wird aufgeholt...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Der zuletzt empfangene Block wurde %1 erzeugt.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Wallet ist &lt;b&gt;verschlüsselt&lt;/b&gt; und aktuell &lt;b&gt;entsperrt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Wallet ist &lt;b&gt;verschlüsselt&lt;/b&gt; und aktuell &lt;b&gt;gesperrt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Staking aktiv.&lt;br&gt;Ihr Gewicht ist %1&lt;br&gt;Das Netzwerkgewicht ist %2&lt;br&gt;Erwartete Zeit bis zur Belohnung: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Kein Staking, weil das Wallet gesperrt ist</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Kein Staking, weil das Wallet offline ist</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Kein Staking, weil das Wallet synchronisiert</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Kein Staking, weil Sie keine gereiften Coins haben</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Kein Staking</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Diese Transaktion überschreitet die Größenbeschränkung. Sie können sie dennoch gegen eine Gebühr von %1 senden, die an die Knoten geht, die Ihre Transaktion verarbeiten, und so das Netzwerk unterstützt. Möchten Sie die Gebühr bezahlen?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Transaktionsgebühr bestätigen</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Gesendete Transaktion</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Eingehende Transaktion</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Datum: %1
Betrag: %2
Typ: %3
Adresse: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten. mosVantrel kann nicht mehr sicher fortfahren und wird beendet.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>vor %n Sekunde</numerusform>
            <numerusform>vor %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Netzwerkwarnung</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Coin-Control</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Anzahl:</translation>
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
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorität:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Gebühr:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Kleine Ausgabe:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Nach Gebühr:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Wechselgeld:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Alle (ab)wählen</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Baumansicht</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Bestätigungen</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Bezeichnung kopieren</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Betrag kopieren</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Transaktions-ID kopieren</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Anzahl kopieren</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Gebühr kopieren</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Betrag nach Gebühr kopieren</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Bytes kopieren</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Priorität kopieren</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kleine Ausgabe kopieren</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Wechselgeld kopieren</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>am höchsten</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>mittel bis hoch</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>niedrig bis mittel</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>am niedrigsten</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Diese Anzeige wird rot, wenn die Transaktion größer als 10000 Bytes ist.

 Dann ist eine Gebühr von mindestens %1 pro kB erforderlich.

 Kann je Eingabe um +/- 1 Byte abweichen.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Transaktionen mit höherer Priorität gelangen eher in einen Block.

Diese Anzeige wird rot, wenn die Priorität unter „mittel“ liegt.

 Dann ist eine Gebühr von mindestens %1 pro kB erforderlich.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Diese Anzeige wird rot, wenn ein Empfänger einen Betrag kleiner als %1 erhält.

 Dann ist eine Gebühr von mindestens %2 erforderlich. 

 Beträge unter dem 0,546-Fachen der minimalen Weiterleitungsgebühr werden als STAUB angezeigt.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Diese Anzeige wird rot, wenn das Wechselgeld kleiner als %1 ist.

 Dann ist eine Gebühr von mindestens %2 erforderlich.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(keine Bezeichnung)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(Wechselgeld)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>Wechselgeld von %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Adresse bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Bezeichnung</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Die Bezeichnung dieses Adressbucheintrags</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresse</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Die Adresse dieses Adressbucheintrags. Sie kann nur bei Zahlungsadressen geändert werden.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Neue Empfangsadresse</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Neue Zahlungsadresse</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Empfangsadresse bearbeiten</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Zahlungsadresse bearbeiten</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Die eingegebene Adresse „%1“ ist keine gültige mosVantrel-Adresse.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Die eingegebene Adresse „%1“ befindet sich bereits im Adressbuch.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Das Wallet konnte nicht entsperrt werden.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Das Erzeugen eines neuen Schlüssels ist fehlgeschlagen.</translation>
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
        <translation>Version</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>Kommandozeilenoptionen</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Optionen der Benutzeroberfläche</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Sprache festlegen, zum Beispiel „de_DE“ (Standard: Systemsprache)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Startbildschirm beim Start anzeigen (Standard: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Optionale Transaktionsgebühr pro kB, die dazu beiträgt, dass Ihre Transaktionen schnell verarbeitet werden. Die meisten Transaktionen sind 1 kB groß. Empfohlen wird eine Gebühr von 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Transaktions&amp;gebühr bezahlen</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Der reservierte Betrag nimmt nicht am Staking teil und ist daher jederzeit verfügbar.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>mosVantrel nach der Anmeldung am System automatisch starten.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>mosVantrel beim &amp;Systemstart starten</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Block- und Adressdatenbanken beim Beenden trennen. Sie können dann in ein anderes Datenverzeichnis verschoben werden, das Beenden dauert aber länger. Das Wallet wird immer getrennt.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>Datenbanken beim Beenden &amp;trennen</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Netzwerk</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Den Port des mosVantrel-Clients automatisch im Router öffnen. Das funktioniert nur, wenn Ihr Router UPnP unterstützt und es aktiviert ist.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Portweiterleitung über &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Über einen SOCKS-Proxy mit dem mosVantrel-Netzwerk verbinden (z. B. bei einer Verbindung über Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>Über SOCKS-Proxy &amp;verbinden:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>Proxy-&amp;IP:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>IP-Adresse des Proxys (z. B. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Port des Proxys (z. B. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS-V&amp;ersion:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>SOCKS-Version des Proxys (z. B. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Nach dem Minimieren nur ein Symbol im Infobereich anzeigen.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>In den Infobereich statt in die Taskleiste &amp;minimieren</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Beim Schließen des Fensters minimieren statt die Anwendung zu beenden. Ist diese Option aktiviert, wird die Anwendung erst über „Beenden“ im Menü geschlossen.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Beim Schließen m&amp;inimieren</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Darstellung</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Sprache der Benutzeroberfläche:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Hier kann die Sprache der Benutzeroberfläche festgelegt werden. Die Einstellung wird nach einem Neustart von mosVantrel wirksam.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Einheit der Beträge:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Die Standard-Untereinheit wählen, die in der Oberfläche und beim Senden von Coins angezeigt wird.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Legt fest, ob mosVantrel-Adressen in der Transaktionsliste angezeigt werden.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Adressen in der Transaktionsliste an&amp;zeigen</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Legt fest, ob die Coin-Control-Funktionen angezeigt werden.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Diese Einstellung wird nach einem Neustart von mosVantrel wirksam.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Die angegebene Proxy-Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>&amp;Coin-Control-Funktionen anzeigen</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>Die angezeigten Informationen sind möglicherweise veraltet. Ihr Wallet synchronisiert sich automatisch mit dem mosVantrel-Netzwerk, sobald eine Verbindung besteht, dieser Vorgang ist aber noch nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Gesamt:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Ihr aktueller Gesamtsaldo</translation>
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
        <translation>Summe der Coins, die gestakt wurden und noch nicht zum aktuellen Saldo zählen</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Ausstehend:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Summe der Transaktionen, die noch bestätigt werden müssen und noch nicht zum aktuellen Saldo zählen</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Verfügbar:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Ihr aktuell verfügbarer Saldo</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Unreif:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Erzeugter Saldo, der noch nicht gereift ist</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Letzte Transaktionen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>nicht synchron</translation>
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
        <translation>mosVantrel - Debug-Fenster</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informationen</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Client-Name</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Client-Version</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Verwendete OpenSSL-Version</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Anzahl der Verbindungen</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Im Testnetz</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Blockchain</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Aktuelle Anzahl der Blöcke</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Geschätzte Gesamtzahl der Blöcke</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Zeit des letzten Blocks</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Debug-Protokolldatei</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Die Debug-Protokolldatei von mosVantrel im aktuellen Datenverzeichnis öffnen. Bei großen Protokolldateien kann das einige Sekunden dauern.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Kommandozeilenoptionen</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Die Hilfe von mosVantrel-Qt anzeigen, um eine Liste der möglichen Kommandozeilenoptionen von mosVantrel zu erhalten.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konsole</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Konsole leeren</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Willkommen in der RPC-Konsole von mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Mit den Pfeiltasten nach oben und unten blättern Sie im Verlauf, mit &lt;b&gt;Strg-L&lt;/b&gt; leeren Sie den Bildschirm.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Geben Sie &lt;b&gt;help&lt;/b&gt; ein, um eine Übersicht der verfügbaren Befehle zu erhalten.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Syntaxfehler: &apos; oder &quot; nicht geschlossen</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Coins senden</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Coin-Control-Funktionen</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Eingaben...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Automatisch ausgewählt</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Nicht genügend Guthaben!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Anzahl:</translation>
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
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorität:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Gebühr:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Kleine Ausgabe:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Nach Gebühr:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wechselgeld</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Wechselgeld zurück</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Eigene Wechselgeldadresse</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Block teilen</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Anzahl zu erzeugender Blöcke:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Blockgröße:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>An mehrere Empfänger auf einmal senden</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>&amp;Empfänger hinzufügen</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Alle Transaktionsfelder entfernen</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Alles zurücksetzen</translation>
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
        <translation>Den Sendevorgang bestätigen</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>mosVantrel-Adresse eingeben (z. B. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Anzahl zu erzeugender Blöcke</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Anzahl kopieren</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Betrag kopieren</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Gebühr kopieren</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Betrag nach Gebühr kopieren</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Bytes kopieren</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Priorität kopieren</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kleine Ausgabe kopieren</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Wechselgeld kopieren</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Das Werkzeug zum Teilen von Blöcken funktioniert nicht mit mehreren Adressen. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Das Werkzeug zum Teilen von Blöcken kann höchstens %1 Blöcke dieses Betrags erzeugen. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; in %4 Blöcken zu je %5 an %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; an %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Senden bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Sind Sie sicher, dass Sie %1 senden möchten?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Der zu zahlende Betrag muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Die Empfängeradresse ist ungültig, bitte prüfen Sie sie.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Der Betrag übersteigt Ihren Saldo.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Die Summe übersteigt Ihren Saldo, wenn die Transaktionsgebühr von %1 hinzukommt.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Doppelte Adresse gefunden; pro Sendevorgang kann an jede Adresse nur einmal gesendet werden.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Fehler: Die Transaktion konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Fehler: Die Transaktion wurde abgelehnt. Das kann passieren, wenn einige Coins in Ihrem Wallet bereits ausgegeben wurden, etwa wenn Sie eine Kopie von wallet.dat verwendet haben und die Coins in der Kopie ausgegeben, hier aber nicht als ausgegeben markiert wurden.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Eine eigene Wechselgeldadresse und „Wechselgeld zurück“ können nicht gleichzeitig verwendet werden. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>WARNUNG: Ungültige mosVantrel-Adresse</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(keine Bezeichnung)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>WARNUNG: Unbekannte Wechselgeldadresse</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>E&amp;mpfänger:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Die Adresse, an die die Zahlung gesendet wird (z. B. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Adresse aus dem Adressbuch wählen</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Adresse aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Diesen Empfänger entfernen</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Bezeichnung:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Geben Sie eine Bezeichnung für diese Adresse ein, um sie Ihrem Adressbuch hinzuzufügen</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>Be&amp;trag:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>mosVantrel-Adresse eingeben (z. B. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Signaturen - Nachricht signieren / verifizieren</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>Nachricht &amp;signieren</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Sie können Nachrichten mit Ihren Adressen signieren, um zu beweisen, dass sie Ihnen gehören. Signieren Sie nichts Unklares, denn Phishing-Angriffe könnten versuchen, Sie zur Abtretung Ihrer Identität zu verleiten. Signieren Sie nur vollständig ausformulierte Aussagen, denen Sie zustimmen.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Die Adresse, mit der die Nachricht signiert wird (z. B. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>mosVantrel-Adresse eingeben (z. B. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Eine Adresse aus dem Adressbuch wählen</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Adresse aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Geben Sie hier die Nachricht ein, die Sie signieren möchten</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Auf „Nachricht signieren“ klicken, um die Signatur zu erzeugen</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Die aktuelle Signatur in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Die Nachricht signieren, um zu beweisen, dass Ihnen diese mosVantrel-Adresse gehört</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Alle Felder zum Signieren zurücksetzen</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Alles zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Nachricht &amp;verifizieren</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Geben Sie unten die signierende Adresse, die Nachricht (Zeilenumbrüche, Leerzeichen, Tabulatoren usw. genau übernehmen) und die Signatur ein, um die Nachricht zu verifizieren. Lesen Sie nicht mehr in die Signatur hinein, als in der signierten Nachricht selbst steht, um nicht einem Man-in-the-Middle-Angriff zum Opfer zu fallen.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Die Adresse, mit der die Nachricht signiert wurde (z. B. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>mosVantrel-Signatur eingeben</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Die Nachricht verifizieren, um sicherzustellen, dass sie mit der angegebenen mosVantrel-Adresse signiert wurde</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Alle Felder zum Verifizieren zurücksetzen</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Die eingegebene Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Bitte prüfen Sie die Adresse und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Die eingegebene Adresse gehört zu keinem Schlüssel.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Das Entsperren des Wallets wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Der private Schlüssel für die eingegebene Adresse ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Das Signieren der Nachricht ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Nachricht signiert.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Die Signatur konnte nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Bitte prüfen Sie die Signatur und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Die Signatur passt nicht zum Hashwert der Nachricht.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Die Verifizierung der Nachricht ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Nachricht verifiziert.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Offen bis %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Offen für %n Block</numerusform>
            <numerusform>Offen für %n Blöcke</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>in Konflikt</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/offline</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/unbestätigt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, wurde noch nicht erfolgreich übertragen</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, über %n Knoten übertragen</numerusform>
            <numerusform>, über %n Knoten übertragen</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Erzeugt</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>eigene Adresse</translation>
    </message>
    <message>
        <source>label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Gutschrift</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>reift in %n weiteren Block</numerusform>
            <numerusform>reift in %n weiteren Blöcken</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>nicht angenommen</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Belastung</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Transaktionsgebühr</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Nettobetrag</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaktions-ID</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Erzeugte Coins müssen %1 Blöcke reifen, bevor sie ausgegeben werden können. Als Sie diesen Block erzeugt haben, wurde er an das Netzwerk übertragen, um in die Blockchain aufgenommen zu werden. Gelangt er nicht in die Kette, ändert sich sein Status in „nicht angenommen“ und er kann nicht ausgegeben werden. Das kann gelegentlich vorkommen, wenn ein anderer Knoten wenige Sekunden nach Ihnen einen Block erzeugt.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Debug-Informationen</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaktion</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>true</source>
        <translation>wahr</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falsch</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n Bestätigung</numerusform>
            <numerusform>%n Bestätigungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Transaktionsdetails</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Dieser Bereich zeigt eine ausführliche Beschreibung der Transaktion</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Offen bis %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Offen für %n weiteren Block</numerusform>
            <numerusform>Offen für %n weitere Blöcke</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Unbestätigt</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>In Konflikt</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Dieser Block wurde von keinem anderen Knoten empfangen und wird wahrscheinlich nicht angenommen!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Erzeugt, aber nicht angenommen</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Erzeugt</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Gesendet an</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Empfangen über</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Empfangen von</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Zahlung an Sie selbst</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(k. A.)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Status der Transaktion. Fahren Sie mit der Maus über dieses Feld, um die Anzahl der Bestätigungen zu sehen.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Datum und Uhrzeit, zu der die Transaktion empfangen wurde.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Art der Transaktion.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Zieladresse der Transaktion.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Vom Saldo abgezogener oder ihm hinzugefügter Betrag.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Bestätigt (%n Bestätigung)</numerusform>
            <numerusform>Bestätigt (%n Bestätigungen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Unreif (%n Bestätigung, verfügbar nach %1)</numerusform>
            <numerusform>Unreif (%n Bestätigungen, verfügbar nach %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Wird bestätigt (%n von %1 empfohlenen Bestätigungen)</numerusform>
            <numerusform>Wird bestätigt (%n von %1 empfohlenen Bestätigungen)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Diesen Monat</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Letzten Monat</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Zeitraum...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Empfangen über</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Gesendet an</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>An Sie selbst</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Erzeugt</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Adresse oder Bezeichnung zum Suchen eingeben</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Mindestbetrag</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Bezeichnung kopieren</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Betrag kopieren</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Transaktions-ID kopieren</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Bezeichnung bearbeiten</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Transaktionsdetails anzeigen</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Transaktionsdaten exportieren</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Kommagetrennte Datei (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Fehler beim Exportieren</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Warnung: Bitte prüfen Sie, ob Datum und Uhrzeit Ihres Computers stimmen! Wenn Ihre Uhr falsch geht, arbeitet mosVantrel nicht richtig.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>WARNUNG: Verletzung des synchronisierten Checkpoints erkannt, aber übergangen!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Warnung: Diese Version ist veraltet, eine Aktualisierung ist erforderlich!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Warnung: Wenig Speicherplatz auf dem Datenträger!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>WARNUNG: Ungültiger Checkpoint gefunden! Die angezeigten Transaktionen sind möglicherweise nicht korrekt! Sie müssen eventuell aktualisieren oder die Entwickler benachrichtigen.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>%s kann auf diesem Computer nicht gebunden werden. mosVantrel läuft wahrscheinlich bereits.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>%s kann auf diesem Computer nicht gebunden werden (bind meldete Fehler %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Wird neu durchsucht...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Fehler: Wallet gesperrt, die Transaktion kann nicht erstellt werden  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Fehler: Wallet nur zum Staken entsperrt, die Transaktion kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Fehler: Diese Transaktion erfordert wegen ihres Betrags, ihrer Komplexität oder der Verwendung kürzlich erhaltener Beträge eine Transaktionsgebühr von mindestens %s  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Fehler: Die Transaktion konnte nicht erstellt werden  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Fehler: Die Transaktion wurde abgelehnt. Das kann passieren, wenn einige Coins in Ihrem Wallet bereits ausgegeben wurden, etwa wenn Sie eine Kopie von wallet.dat verwendet haben und die Coins in der Kopie ausgegeben, hier aber nicht als ausgegeben markiert wurden.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Ungültiger Betrag</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Nicht genügend Guthaben</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Warnung: Die Wallet-Datei konnte nach der Verschlüsselung nicht neu geschrieben werden; sie enthält möglicherweise noch unverschlüsselte Schlüssel.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Warnung: Die Datenbankprotokolle konnten nach der Verschlüsselung nicht geleert werden; sie enthalten möglicherweise noch unverschlüsselte Schlüssel.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Jede frühere Sicherung des Wallets enthält seine Schlüssel noch unverschlüsselt: Erstellen Sie eine neue Sicherung und vernichten Sie die alten.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Diese Hilfe</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Konfigurationsdatei festlegen (Standard: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>PID-Datei festlegen (Standard: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Wallet-Datei festlegen (innerhalb des Datenverzeichnisses)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Größe des Datenbank-Caches in Megabyte festlegen (Standard: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Größe des Datenbank-Festplattenprotokolls in Megabyte festlegen (Standard: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Zeitlimit für Verbindungen in Millisekunden festlegen (Standard: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Über einen SOCKS-Proxy verbinden</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Die zu verwendende Version des SOCKS-Proxys wählen (4-5, Standard: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Proxy verwenden, um versteckte Tor-Dienste zu erreichen (Standard: wie -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>DNS-Abfragen für -addnode, -seednode und -connect erlauben</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Auf Verbindungen an &lt;port&gt; warten (Standard: 56740 oder im Testnetz: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Höchstens &lt;n&gt; Verbindungen zu Gegenstellen halten (Standard: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Einen Knoten zum Verbinden hinzufügen und versuchen, die Verbindung offen zu halten</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Nur mit den angegebenen Knoten verbinden</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Mit einem Knoten verbinden, um Adressen von Gegenstellen abzurufen, und trennen</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Die eigene öffentliche Adresse angeben</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Nur mit Knoten im Netzwerk &lt;net&gt; verbinden (IPv4, IPv6 oder Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Eigene IP-Adresse ermitteln (Standard: 1 beim Warten auf Verbindungen und ohne -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Verbindungen von außen annehmen (Standard: 1 ohne -proxy oder -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>An die angegebene Adresse binden. Für IPv6 die Schreibweise [Host]:Port verwenden</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Gegenstellen über DNS-Abfragen finden (Standard: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Coins staken, um das Netzwerk zu unterstützen und Belohnungen zu erhalten (Standard: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Zeit mit anderen Knoten abgleichen. Abschalten, wenn die Systemzeit genau ist, z. B. durch Abgleich über NTP (Standard: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Richtlinie für synchronisierte Checkpoints (Standard: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Schwelle zum Trennen von Gegenstellen, die sich fehlverhalten (Standard: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Anzahl Sekunden, die sich fehlverhaltende Gegenstellen nicht erneut verbinden dürfen (Standard: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Höchster Empfangspuffer pro Verbindung, &lt;n&gt;*1000 Bytes (Standard: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Höchster Sendepuffer pro Verbindung, &lt;n&gt;*1000 Bytes (Standard: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Block- und Adressdatenbanken trennen. Verlängert das Beenden (Standard: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Gebühr pro kB, die gesendeten Transaktionen hinzugefügt wird</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Befehle von der Kommandozeile und über JSON-RPC annehmen</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Das Testnetz verwenden</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Zusätzliche Debug-Informationen ausgeben. Schließt alle anderen -debug*-Optionen ein</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Zusätzliche Debug-Informationen zum Netzwerk ausgeben</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Debug-Ausgaben einen Zeitstempel voranstellen</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>debug.log beim Start des Clients verkleinern (Standard: 1 ohne -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Trace- und Debug-Informationen auf der Konsole statt in debug.log ausgeben</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Benutzername für JSON-RPC-Verbindungen</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Passwort für JSON-RPC-Verbindungen</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>JSON-RPC-Verbindungen von der angegebenen IP-Adresse erlauben</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Befehle an den Knoten unter &lt;ip&gt; senden</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Befehl ausführen, wenn sich der beste Block ändert (%s im Befehl wird durch den Block-Hash ersetzt)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Befehl ausführen, wenn sich eine Wallet-Transaktion ändert (%s im Befehl wird durch die TxID ersetzt)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Bestätigungen für Wechselgeld verlangen (Standard: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Transaktionsskripte zur Verwendung kanonischer PUSH-Operatoren zwingen (Standard: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Befehl ausführen, wenn eine relevante Warnung empfangen wird (%s im Befehl wird durch die Nachricht ersetzt)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Wallet auf das neueste Format aktualisieren</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Größe des Schlüsselpools auf &lt;n&gt; festlegen (Standard: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Die Blockchain nach fehlenden Wallet-Transaktionen durchsuchen</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Versuchen, private Schlüssel aus einer beschädigten wallet.dat wiederherzustellen</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Anzahl der beim Start zu prüfenden Blöcke (Standard: 2500, 0 = alle)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Gründlichkeit der Blockprüfung (0-6, Standard: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Blöcke aus einer externen Datei blk000?.dat importieren</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Minimale Blockgröße in Bytes festlegen (Standard: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Maximale Größe von Transaktionen hoher Priorität oder niedriger Gebühr in Bytes festlegen (Standard: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>OpenSSL (https) für JSON-RPC-Verbindungen verwenden</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Zertifikatsdatei des Servers (Standard: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Privater Schlüssel des Servers (Standard: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Zulässige Chiffren (Standard: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Optionen zur Blockerzeugung:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>SSL-Optionen: (Anleitungen zur Einrichtung von SSL finden Sie im Caldrix-Wiki)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Ungültiger Betrag für -paytxfee=&lt;amount&gt;: „%s“</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Warnung: -paytxfee ist sehr hoch eingestellt! Diese Transaktionsgebühr zahlen Sie, wenn Sie eine Transaktion senden.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Ungültiger Betrag für -mininput=&lt;amount&gt;: „%s“</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Das Wallet %s liegt außerhalb des Datenverzeichnisses %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Das Datenverzeichnis %s kann nicht gesperrt werden. mosVantrel läuft wahrscheinlich bereits.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Ungültiger Port für %s: „%s“ (erlaubt sind 1 bis 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Integrität der Datenbank wird geprüft...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Fehler beim Initialisieren der Datenbankumgebung %s! Zur Wiederherstellung SICHERN SIE DIESES VERZEICHNIS und löschen Sie dann alles darin außer wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Unbekannte Version für -socks angefordert: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Unbekanntes Netzwerk in -onlynet angegeben: „%s“</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Ungültige -proxy-Adresse: „%s“</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Ungültige -tor-Adresse: „%s“</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Die -bind-Adresse kann nicht aufgelöst werden: „%s“</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Auf keinem Port konnten Verbindungen angenommen werden. Verwenden Sie -listen=0, wenn Sie das wollen.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Die -externalip-Adresse kann nicht aufgelöst werden: „%s“</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Ungültiger Betrag für -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Checkpoint kann nicht signiert werden, falscher checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Blockindex wird geladen...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Fehler beim Laden von blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Blockchain-Datendatei wird importiert.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Die Blockdatei %s kann nicht zum Importieren geöffnet werden</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Aus den -loadblock-Dateien wurden keine Blöcke importiert</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Bootstrap-Datendatei der Blockchain wird importiert.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Adressen werden geladen...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Fehler: Der Knoten konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Laden abgeschlossen</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Fehler beim Laden von wallet.dat: Wallet beschädigt</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Warnung: Fehler beim Lesen von wallet.dat! Alle Schlüssel wurden korrekt gelesen, aber Transaktionsdaten oder Adressbucheinträge fehlen möglicherweise oder sind fehlerhaft.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Fehler beim Laden von wallet.dat: Das Wallet erfordert eine neuere Version von mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Das Wallet musste neu geschrieben werden: Starten Sie mosVantrel neu, um den Vorgang abzuschließen</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Fehler beim Laden von wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Das Wallet kann nicht auf eine ältere Version zurückgestuft werden</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Die Standardadresse kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Warnung: wallet.dat beschädigt, Daten gerettet! Die ursprüngliche wallet.dat wurde als wallet.{timestamp}.bak in %s gespeichert; wenn Ihr Saldo oder Ihre Transaktionen nicht stimmen, sollten Sie eine Sicherung wiederherstellen.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat beschädigt, Rettung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Wallet wird geladen...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Sie müssen rpcpassword=&lt;password&gt; in der Konfigurationsdatei festlegen:
%s
Falls die Datei nicht existiert, legen Sie sie mit Leserechten nur für den Besitzer an.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Um die Option %s zu verwenden</translation>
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
        <translation>%s, müssen Sie in der Konfigurationsdatei ein rpcpassword festlegen:
 %s
Es wird empfohlen, das folgende zufällige Passwort zu verwenden:
rpcuser=mosVantrelrpc
rpcpassword=%s
(Sie müssen sich dieses Passwort nicht merken)
Benutzername und Passwort DÜRFEN NICHT gleich sein.
Falls die Datei nicht existiert, legen Sie sie mit Leserechten nur für den Besitzer an.
Es wird außerdem empfohlen, alertnotify festzulegen, damit Sie über Probleme benachrichtigt werden;
zum Beispiel: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Beim Einrichten des RPC-Ports %u zum Warten auf Verbindungen über IPv6 ist ein Fehler aufgetreten, es wird auf IPv4 zurückgegriffen: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Beim Einrichten des RPC-Ports %u zum Warten auf Verbindungen über IPv4 ist ein Fehler aufgetreten: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Datenverzeichnis festlegen (Standard: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Gegenstellen über Internet Relay Chat finden (Standard: 0 oder im Testnetz: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Beim Erstellen von Transaktionen Eingaben mit einem Wert unter diesem ignorieren (Standard: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Auf JSON-RPC-Verbindungen an &lt;port&gt; warten (Standard: 22246 oder im Testnetz: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Maximale Blockgröße in Bytes festlegen (Standard: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Die Blockdatei %s ist beschädigt: %s. Stellen Sie das Datenverzeichnis aus einer Sicherung wieder her, oder entfernen Sie die Blockdateien (blk0001.dat und die folgenden) zusammen mit der Blockindex-Datenbank %s, damit die Blockkette neu heruntergeladen wird.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Die Blockindex-Datenbank %s kann nicht verwendet werden: %s. Stellen Sie das Datenverzeichnis aus einer Sicherung wieder her, oder entfernen Sie %s zusammen mit den Blockdateien (blk0001.dat und die folgenden), damit die Blockkette neu heruntergeladen wird.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Auf dem Datenträger mit dem Datenverzeichnis %s ist zu wenig Platz frei: %llu kB frei, mindestens %llu kB werden benötigt. Geben Sie Platz frei und starten Sie mosVantrel erneut.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>Das angegebene rpcpassword ist gleich dem rpcuser, was nicht erlaubt ist: Wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Warnung: %u der Schlüssel des Wallets sind beschädigt und können nicht signieren; stellen Sie das Wallet aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Die Wallet-Datei %s ist ein Link auf %s, doch dieses Ziel existiert nicht. An ihrer Stelle wird kein neues Wallet angelegt: Stellen Sie das Ziel des Links wieder her, oder entfernen Sie den Link, um ein neues Wallet anzulegen.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Die Wallet-Datei %s kann nicht gelesen und geschrieben werden: %s</translation>
    </message>
</context>
</TS>
