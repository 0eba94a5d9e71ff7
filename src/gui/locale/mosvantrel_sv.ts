<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>Om mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 Utvecklarna av mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Detta är experimentell programvara.

Distribueras under MIT-programvarulicensen, se den medföljande filen COPYING.

Denna produkt innehåller programvara utvecklad av OpenSSL-projektet för användning i OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Adressbok</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Det här är dina mosVantrel-adresser för att ta emot betalningar. Du kan ge varje avsändare en egen adress så att du kan hålla reda på vem som betalar dig.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Dubbelklicka för att redigera adressen eller etiketten</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Skapa en ny adress</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Ny adress</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Kopiera den markerade adressen till systemets urklipp</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Kopiera adress</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Visa &amp;QR-kod</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Signera ett meddelande för att bevisa att du äger en mosVantrel-adress</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Signera &amp;meddelande</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Verifiera ett meddelande för att säkerställa att det signerats med en viss mosVantrel-adress</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verifiera meddelande</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Ta bort den markerade adressen från listan</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Kopiera &amp;etikett</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Exportera adressboken</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Kommaseparerad fil (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Fel vid export</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Kunde inte skriva till filen %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ingen etikett)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Lösenfras</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Ange lösenfras</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Ny lösenfras</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Upprepa ny lösenfras</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Förhindrar enkla utbetalningar om systemkontot har komprometterats. Ger ingen verklig säkerhet.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Endast för staking</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Ange plånbokens nya lösenfras.&lt;br/&gt;Använd en lösenfras med &lt;b&gt;10 eller fler slumpmässiga tecken&lt;/b&gt;, eller &lt;b&gt;åtta eller fler ord&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Kryptera plånbok</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Den här åtgärden behöver plånbokens lösenfras för att låsa upp plånboken.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Lås upp plånbok</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Den här åtgärden behöver plånbokens lösenfras för att dekryptera plånboken.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Dekryptera plånbok</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Byt lösenfras</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Ange plånbokens gamla och nya lösenfras.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Bekräfta kryptering av plånboken</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Varning: om du krypterar plånboken och glömmer lösenfrasen kommer du att &lt;b&gt;FÖRLORA ALLA DINA MYNT&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Är du säker på att du vill kryptera plånboken?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Krypteringen av plånboken misslyckades</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>De angivna lösenfraserna stämmer inte överens.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Plånboken är krypterad</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel stängs nu för att slutföra krypteringen. Kom ihåg att kryptering av plånboken inte helt skyddar dina mynt mot stöld av skadlig programvara på din dator.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>VIKTIGT: alla tidigare säkerhetskopior av plånboksfilen bör ersättas med den nya, krypterade filen. Av säkerhetsskäl blir tidigare säkerhetskopior av den okrypterade filen oanvändbara så snart du börjar använda den nya, krypterade plånboken.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Krypteringen av plånboken misslyckades på grund av ett internt fel. Plånboken krypterades inte.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Upplåsningen av plånboken misslyckades</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>Lösenfrasen som angavs för att dekryptera plånboken är fel.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Dekrypteringen av plånboken misslyckades</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Plånbokens lösenfras har ändrats.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Varning: Caps Lock är på!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Blockutforskare</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videor&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Socialt&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chatt&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Utforskare&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Webbplats&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Mikroblogg&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Meddelanden&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Anslagstavla&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blogg&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Blockutforskare</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Gå till block</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Blockhöjd:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Blockhash:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Blockets Merkle-rot:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>Blockets nNonce:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>Blockets nBits:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Blockets tidsstämpel:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Blockets svårighetsgrad:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Avkoda transaktion</translation>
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
        <translation>Utgående värde:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Avgifter:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Utdata:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Indata:</translation>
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
        <translation>Plånbok</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>Ö&amp;versikt</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Visa en översikt av plånboken</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Skicka</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Skicka mynt till en mosVantrel-adress</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Ta emot</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Visa listan med adresser för att ta emot betalningar</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>Tra&amp;nsaktioner</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Bläddra i transaktionshistoriken</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>Adress&amp;bok</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Redigera listan med sparade adresser och etiketter</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Länkar</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Utforska länkar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Avsluta programmet</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;Om mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Visa information om mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Om &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Visa information om Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Alternativ...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Ändra inställningarna för mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>Visa / &amp;Dölj</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>&amp;Kryptera plånbok...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Kryptera eller dekryptera plånboken</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>&amp;Säkerhetskopiera plånbok...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Säkerhetskopiera plånboken till en annan plats</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>Byt &amp;lösenfras...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Byt lösenfrasen som används för att kryptera plånboken</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>Lås &amp;upp plånbok...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Lås upp plånbok</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>Lås &amp;plånbok</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Lås plånbok</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Signera &amp;meddelande...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>&amp;Verifiera meddelande...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportera...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Exportera data från den aktuella fliken till en fil</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>&amp;Felsökningskonsol</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Öppna konsolen för felsökning och diagnostik</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Flikverktygsfält</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>mosVantrel-klient</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnät]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI-hantering</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>URI:n kan inte tolkas! Det kan bero på en ogiltig mosVantrel-adress eller felaktiga URI-parametrar.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Säkerhetskopiera plånbok</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Plånboksdata (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Säkerhetskopieringen misslyckades</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Ett fel uppstod när plånboksdata skulle sparas på den nya platsen.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n aktiv anslutning till mosVantrel-nätverket</numerusform>
            <numerusform>%n aktiva anslutningar till mosVantrel-nätverket</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Synkroniserar med nätverket...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n block återstår</numerusform>
            <numerusform>~%n block återstår</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Hämtat %1 av %2 block av transaktionshistoriken (%3% klart).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Hämtat %1 block av transaktionshistoriken.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Uppdaterad</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Kommer ikapp...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Det senast mottagna blocket skapades %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Plånboken är &lt;b&gt;krypterad&lt;/b&gt; och för närvarande &lt;b&gt;upplåst&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Plånboken är &lt;b&gt;krypterad&lt;/b&gt; och för närvarande &lt;b&gt;låst&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Stakar.&lt;br&gt;Din vikt är %1&lt;br&gt;Nätverkets vikt är %2&lt;br&gt;Förväntad tid till belöning: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Stakar inte eftersom plånboken är låst</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Stakar inte eftersom plånboken är offline</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Stakar inte eftersom plånboken synkroniseras</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Stakar inte eftersom du inte har några mogna mynt</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Stakar inte</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Transaktionen överskrider storleksgränsen. Du kan ändå skicka den mot en avgift på %1, som går till noderna som behandlar transaktionen och hjälper till att hålla nätverket igång. Vill du betala avgiften?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Bekräfta transaktionsavgift</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Skickad transaktion</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Inkommande transaktion</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Datum: %1
Belopp: %2
Typ: %3
Adress: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Ett allvarligt fel har inträffat. mosVantrel kan inte längre fortsätta på ett säkert sätt och avslutas.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>för %n sekund sedan</numerusform>
            <numerusform>för %n sekunder sedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>för %n minut sedan</numerusform>
            <numerusform>för %n minuter sedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>för %n timme sedan</numerusform>
            <numerusform>för %n timmar sedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>för %n dag sedan</numerusform>
            <numerusform>för %n dagar sedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n timme</numerusform>
            <numerusform>%n timmar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Nätverksvarning</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Myntkontroll</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Antal:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Byte:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Belopp:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioritet:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Avgift:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Låg utdata:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Efter avgift:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Växel:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Markera/avmarkera alla</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Trädläge</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Listläge</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Bekräftelser</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Vikt</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiera adress</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopiera etikett</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiera belopp</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopiera transaktions-ID</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopiera antal</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopiera avgift</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopiera efter avgift</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopiera byte</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopiera prioritet</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopiera låg utdata</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopiera växel</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>högsta</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hög</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>medelhög</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medel</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>medellåg</translation>
    </message>
    <message>
        <source>low</source>
        <translation>låg</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>lägsta</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Etiketten blir röd om transaktionen är större än 10000 byte.

 Det betyder att en avgift på minst %1 per kB krävs.

 Kan variera +/- 1 byte per indata.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Transaktioner med högre prioritet kommer lättare med i ett block.

Etiketten blir röd om prioriteten är lägre än &quot;medel&quot;.

 Det betyder att en avgift på minst %1 per kB krävs.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Etiketten blir röd om någon mottagare får ett belopp mindre än %1.

 Det betyder att en avgift på minst %2 krävs. 

 Belopp under 0,546 gånger den lägsta vidarebefordringsavgiften visas som DAMM.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Etiketten blir röd om växeln är mindre än %1.

 Det betyder att en avgift på minst %2 krävs.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ingen etikett)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(växel)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>växel från %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Redigera adress</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Etikett</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Etiketten som hör till den här posten i adressboken</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adress</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Adressen som hör till den här posten i adressboken. Den kan bara ändras för sändningsadresser.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Ny mottagningsadress</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Ny sändningsadress</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Redigera mottagningsadress</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Redigera sändningsadress</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Den angivna adressen &quot;%1&quot; är inte en giltig mosVantrel-adress.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Den angivna adressen &quot;%1&quot; finns redan i adressboken.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Plånboken kunde inte låsas upp.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Det gick inte att skapa en ny nyckel.</translation>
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
        <translation>version</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Användning:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>kommandoradsalternativ</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Gränssnittsalternativ</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Ange språk, till exempel &quot;de_DE&quot; (standard: systemets språk)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Starta minimerad</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Visa startbilden vid start (standard: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Huvud</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Valfri transaktionsavgift per kB som hjälper till att dina transaktioner behandlas snabbt. De flesta transaktioner är 1 kB. En avgift på 5.00 rekommenderas.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Betala &amp;transaktionsavgift</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Det reserverade beloppet deltar inte i staking och kan därför spenderas när som helst.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserv</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Starta mosVantrel automatiskt efter inloggning i systemet.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>Starta mosVantrel vid &amp;inloggning</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Koppla loss block- och adressdatabaserna vid avstängning. Då kan de flyttas till en annan datakatalog, men avstängningen går långsammare. Plånboken kopplas alltid loss.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>&amp;Koppla loss databaser vid avstängning</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Nätverk</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Öppna automatiskt mosVantrel-klientens port i routern. Detta fungerar bara om routern stöder UPnP och det är aktiverat.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Tilldela port med &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Anslut till mosVantrel-nätverket via en SOCKS-proxy (t.ex. vid anslutning via Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>Anslut via SO&amp;CKS-proxy:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>Proxy-&amp;IP:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Proxyns IP-adress (t.ex. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Proxyns port (t.ex. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS-v&amp;ersion:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Proxyns SOCKS-version (t.ex. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fönster</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Visa bara en ikon i systemfältet när fönstret minimeras.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimera till systemfältet i stället för aktivitetsfältet</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Minimera i stället för att avsluta programmet när fönstret stängs. När alternativet är aktiverat avslutas programmet bara genom Avsluta i menyn.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Minimera vid stän&amp;gning</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Visning</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>Användargränssnittets sp&amp;råk:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Här kan gränssnittets språk ställas in. Inställningen börjar gälla när mosVantrel har startats om.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Enhet att visa belopp i:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Välj standardenhet som visas i gränssnittet och när mynt skickas.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Om mosVantrel-adresser ska visas i transaktionslistan eller inte.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Visa a&amp;dresser i transaktionslistan</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Om funktioner för myntkontroll ska visas eller inte.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Verk&amp;ställ</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Inställningen börjar gälla när mosVantrel har startats om.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Den angivna proxyadressen är ogiltig.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Visa funktioner för &amp;myntkontroll</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>Informationen som visas kan vara inaktuell. Plånboken synkroniseras automatiskt med mosVantrel-nätverket när en anslutning har upprättats, men det är inte klart än.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Totalt:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Ditt nuvarande totala saldo</translation>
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
        <translation>Summan av mynt i stake som ännu inte räknas till det nuvarande saldot</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Väntande:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Summan av transaktioner som ännu inte har bekräftats och ännu inte räknas till det nuvarande saldot</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Tillgängligt:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Ditt nuvarande spenderbara saldo</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Omoget:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Utvunnet saldo som ännu inte har mognat</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Senaste transaktioner&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>inte synkroniserad</translation>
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
        <translation>mosVantrel - Felsökningsfönster</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Klientnamn</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Ej tillgängligt</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Klientversion</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Använd OpenSSL-version</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Byggdatum</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Starttid</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Antal anslutningar</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>På testnätet</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Blockkedja</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Aktuellt antal block</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Beräknat totalt antal block</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Tid för senaste block</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Felsökningslogg</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Öppna mosVantrels felsökningslogg från den aktuella datakatalogen. Det kan ta några sekunder för stora loggfiler.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Öpp&amp;na</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Kommandoradsalternativ</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Visa hjälptexten för mosVantrel-Qt med en lista över mosVantrels kommandoradsalternativ.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konsol</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Rensa konsolen</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Välkommen till mosVantrels RPC-konsol.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Använd upp- och nedpilarna för att bläddra i historiken och &lt;b&gt;Ctrl-L&lt;/b&gt; för att rensa skärmen.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Skriv &lt;b&gt;help&lt;/b&gt; för en översikt över tillgängliga kommandon.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Tolkningsfel: &apos; eller &quot; saknar motsvarighet</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Skicka mynt</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Funktioner för myntkontroll</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Indata...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Automatiskt valda</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Otillräckligt saldo!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Antal:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Byte:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Belopp:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioritet:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medel</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Avgift:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Låg utdata:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Efter avgift:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Växel</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Returnera växel</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Egen växeladress</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Dela upp i block</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Antal block att skapa:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Blockstorlek:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Skicka till flera mottagare samtidigt</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Lägg till &amp;mottagare</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Ta bort alla transaktionsfält</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Rensa &amp;alla</translation>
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
        <translation>Bekräfta sändningen</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>S&amp;kicka</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Ange en mosVantrel-adress (t.ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Antal block att skapa</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopiera antal</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiera belopp</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopiera avgift</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopiera efter avgift</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopiera byte</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopiera prioritet</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopiera låg utdata</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopiera växel</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Verktyget för att dela upp i block fungerar inte med flera adresser. Försök igen.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Verktyget för att dela upp i block kan skapa högst %1 block av det här beloppet. Försök igen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; i %4 block om %5 vardera till %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; till %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Bekräfta sändning av mynt</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Är du säker på att du vill skicka %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> och </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Beloppet att betala måste vara större än 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Mottagarens adress är ogiltig, kontrollera den igen.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Beloppet överstiger ditt saldo.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Summan överstiger ditt saldo när transaktionsavgiften på %1 räknas med.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Dubblerad adress: det går bara att skicka till varje adress en gång per sändning.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Fel: det gick inte att skapa transaktionen.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Fel: transaktionen avvisades. Det kan hända om några av mynten i plånboken redan har spenderats, till exempel om du har använt en kopia av wallet.dat och mynten spenderades i kopian men inte har markerats som spenderade här.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Det går inte att använda en egen växeladress och returnera växel samtidigt. Försök igen.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>VARNING: ogiltig mosVantrel-adress</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ingen etikett)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>VARNING: okänd växeladress</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>Betala &amp;till:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adressen som betalningen ska skickas till (t.ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Välj adress från adressboken</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Klistra in adress från urklipp</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Ta bort den här mottagaren</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Etikett:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Ange en etikett för adressen för att lägga till den i adressboken</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Belopp:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Ange en mosVantrel-adress (t.ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Signaturer - Signera / verifiera ett meddelande</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Signera meddelande</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Du kan signera meddelanden med dina adresser för att bevisa att du äger dem. Var försiktig så att du inte signerar något vagt, eftersom nätfiskeattacker kan försöka lura dig att signera över din identitet till dem. Signera bara fullständigt detaljerade uttalanden som du håller med om.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adressen som meddelandet ska signeras med (t.ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Ange en mosVantrel-adress (t.ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Välj en adress från adressboken</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Klistra in adress från urklipp</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Skriv meddelandet du vill signera här</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Klicka på &quot;Signera meddelande&quot; för att skapa signaturen</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Kopiera den aktuella signaturen till systemets urklipp</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Signera meddelandet för att bevisa att du äger den här mosVantrel-adressen</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Återställ alla fält för signering</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Rensa &amp;alla</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verifiera meddelande</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Ange nedan den signerande adressen, meddelandet (kopiera radbrytningar, mellanslag, tabbar osv. exakt) och signaturen för att verifiera meddelandet. Läs inte in mer i signaturen än vad som står i själva det signerade meddelandet, så att du inte luras av en mellanhandsattack.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adressen som meddelandet signerades med (t.ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Ange mosVantrel-signatur</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Verifiera meddelandet för att säkerställa att det signerades med den angivna mosVantrel-adressen</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Återställ alla fält för verifiering</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Den angivna adressen är ogiltig.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Kontrollera adressen och försök igen.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Den angivna adressen hör inte till någon nyckel.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Upplåsningen av plånboken avbröts.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Den privata nyckeln för den angivna adressen är inte tillgänglig.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Signeringen av meddelandet misslyckades.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Meddelandet har signerats.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Signaturen kunde inte avkodas.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Kontrollera signaturen och försök igen.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Signaturen stämmer inte med meddelandets sammandrag.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Verifieringen av meddelandet misslyckades.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Meddelandet har verifierats.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Öppen till %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Öppen i %n block</numerusform>
            <numerusform>Öppen i %n block</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>i konflikt</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/offline</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/obekräftad</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, har ännu inte sänts ut</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, utsänd via %n nod</numerusform>
            <numerusform>, utsänd via %n noder</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänd</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>egen adress</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etikett</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kredit</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>mognar om %n block</numerusform>
            <numerusform>mognar om %n block</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>inte accepterad</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debet</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Transaktionsavgift</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Nettobelopp</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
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
        <translation>Skapade mynt måste mogna i %1 block innan de kan spenderas. När du skapade blocket sändes det ut till nätverket för att läggas till i blockkedjan. Om det inte kommer med i kedjan ändras statusen till &quot;inte accepterad&quot; och det går inte att spendera. Det kan ibland hända om en annan nod skapar ett block några sekunder efter ditt.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Felsökningsinformation</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaktion</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Indata</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>true</source>
        <translation>sant</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falskt</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n bekräftelse</numerusform>
            <numerusform>%n bekräftelser</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Transaktionsdetaljer</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Den här panelen visar en detaljerad beskrivning av transaktionen</translation>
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
        <translation>Adress</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Öppen till %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Öppen i %n block till</numerusform>
            <numerusform>Öppen i %n block till</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Obekräftad</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>I konflikt</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Det här blocket togs inte emot av någon annan nod och kommer troligen inte att accepteras!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Skapad men inte accepterad</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Utvunnen</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Skickad till</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Mottagen med</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Mottagen från</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Betalning till dig själv</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(ej tillgänglig)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Transaktionsstatus. Håll muspekaren över fältet för att se antalet bekräftelser.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Datum och tid då transaktionen togs emot.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Typ av transaktion.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Transaktionens måladress.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Belopp som dragits från eller lagts till saldot.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Bekräftad (%n bekräftelse)</numerusform>
            <numerusform>Bekräftad (%n bekräftelser)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Omogen (%n bekräftelse, tillgänglig efter %1)</numerusform>
            <numerusform>Omogen (%n bekräftelser, tillgänglig efter %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Bekräftas (%n av %1 rekommenderade bekräftelser)</numerusform>
            <numerusform>Bekräftas (%n av %1 rekommenderade bekräftelser)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Denna vecka</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Denna månad</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Förra månaden</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>I år</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Period...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Mottagna med</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Skickade till</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Till dig själv</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Utvunna</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övriga</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Ange adress eller etikett att söka efter</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Minsta belopp</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiera adress</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopiera etikett</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiera belopp</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopiera transaktions-ID</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Redigera etikett</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Visa transaktionsdetaljer</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Exportera transaktionsdata</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Kommaseparerad fil (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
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
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Fel vid export</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Kunde inte skriva till filen %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>till</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Skickar...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Varning: kontrollera att datorns datum och tid är rätt! Om klockan går fel fungerar inte mosVantrel korrekt.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>VARNING: brott mot synkroniserad kontrollpunkt upptäcktes men hoppades över!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Varning: den här versionen är föråldrad, uppgradering krävs!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Varning: lite diskutrymme kvar!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>VARNING: ogiltig kontrollpunkt hittades! Visade transaktioner kan vara felaktiga! Du kan behöva uppgradera eller meddela utvecklarna.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Kan inte binda till %s på den här datorn. mosVantrel körs troligen redan.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Kan inte binda till %s på den här datorn (bind returnerade fel %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Söker igenom på nytt...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Fel: plånboken är låst, kan inte skapa transaktionen  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Fel: plånboken är upplåst endast för staking, kan inte skapa transaktionen.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Fel: transaktionen kräver en avgift på minst %s på grund av beloppet, komplexiteten eller användningen av nyligen mottagna medel  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Fel: det gick inte att skapa transaktionen  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Skickar...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Fel: transaktionen avvisades.  Det kan hända om några av mynten i plånboken redan har spenderats, till exempel om du har använt en kopia av wallet.dat och mynten spenderades i kopian men inte har markerats som spenderade här.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Ogiltigt belopp</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Otillräckligt saldo</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Varning: plånboksfilen kunde inte skrivas om efter krypteringen; den kan fortfarande innehålla okrypterade nycklar.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Varning: databasloggarna kunde inte rensas efter krypteringen; de kan fortfarande innehålla okrypterade nycklar.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Alla tidigare säkerhetskopior av plånboken innehåller fortfarande okrypterade nycklar: gör en ny säkerhetskopia och förstör de gamla.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Det här hjälpmeddelandet</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Ange konfigurationsfil (standard: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Ange pid-fil (standard: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Ange plånboksfil (i datakatalogen)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Databasens cachestorlek i megabyte (standard: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Storlek på databasens disklogg i megabyte (standard: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Tidsgräns för anslutning i millisekunder (standard: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Anslut via en socks-proxy</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Version av socks-proxy att använda (4-5, standard: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Använd proxy för att nå dolda tor-tjänster (standard: samma som -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Tillåt DNS-uppslag för -addnode, -seednode och -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Lyssna efter anslutningar på &lt;port&gt; (standard: 56740 eller testnät: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Håll högst &lt;n&gt; anslutningar till andra noder (standard: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Lägg till en nod att ansluta till och försök hålla anslutningen öppen</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Anslut endast till angivna noder</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Anslut till en nod för att hämta adresser till andra noder och koppla sedan ner</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Ange din egen publika adress</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Anslut endast till noder i nätverket &lt;net&gt; (IPv4, IPv6 eller Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Upptäck den egna IP-adressen (standard: 1 vid lyssning och utan -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Ta emot anslutningar utifrån (standard: 1 utan -proxy eller -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Bind till angiven adress. Använd notationen [värd]:port för IPv6</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Hitta andra noder via DNS-uppslag (standard: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Staka dina mynt för att stödja nätverket och få belöning (standard: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Synkronisera tiden med andra noder. Stäng av om systemets klocka är exakt, t.ex. synkroniserad med NTP (standard: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Policy för synkroniserade kontrollpunkter (standard: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Tröskel för att koppla ner noder som missköter sig (standard: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Antal sekunder som noder som missköter sig inte får återansluta (standard: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Största mottagningsbuffert per anslutning, &lt;n&gt;*1000 byte (standard: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Största sändningsbuffert per anslutning, &lt;n&gt;*1000 byte (standard: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Koppla loss block- och adressdatabaserna. Förlänger avstängningen (standard: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Avgift per KB att lägga till transaktioner du skickar</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Ta emot kommandon från kommandoraden och JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Använd testnätet</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Skriv ut extra felsökningsinformation. Innebär alla andra -debug*-alternativ</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Skriv ut extra felsökningsinformation för nätverket</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Inled felsökningsutdata med en tidsstämpel</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Krymp filen debug.log när klienten startar (standard: 1 utan -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Skicka spårnings-/felsökningsinformation till konsolen i stället för till debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Användarnamn för JSON-RPC-anslutningar</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Lösenord för JSON-RPC-anslutningar</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Tillåt JSON-RPC-anslutningar från angiven IP-adress</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Skicka kommandon till noden som körs på &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Kör kommando när det bästa blocket ändras (%s i cmd ersätts med blockets hash)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Kör kommando när en plånbokstransaktion ändras (%s i cmd ersätts med TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Kräv bekräftelser för växel (standard: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Tvinga transaktionsskript att använda kanoniska PUSH-operatorer (standard: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Kör kommando när en relevant varning tas emot (%s i cmd ersätts med meddelandet)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Uppgradera plånboken till det senaste formatet</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Ange nyckelpoolens storlek till &lt;n&gt; (standard: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Sök igenom blockkedjan på nytt efter saknade plånbokstransaktioner</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Försök återskapa privata nycklar från en skadad wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Hur många block som kontrolleras vid start (standard: 2500, 0 = alla)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Hur noggrann blockverifieringen är (0-6, standard: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importerar block från en extern blk000?.dat-fil</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Minsta blockstorlek i byte (standard: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Största storlek för transaktioner med hög prioritet/låg avgift i byte (standard: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Använd OpenSSL (https) för JSON-RPC-anslutningar</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Serverns certifikatfil (standard: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Serverns privata nyckel (standard: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Godtagbara chiffer (standard: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Alternativ för att skapa block:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>SSL-alternativ: (se Caldrix-wikin för instruktioner om SSL-inställningar)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Ogiltigt belopp för -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Varning: -paytxfee är mycket högt satt! Det är avgiften du betalar när du skickar en transaktion.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Ogiltigt belopp för -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Plånboken %s ligger utanför datakatalogen %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Kan inte låsa datakatalogen %s.  mosVantrel körs troligen redan.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Ogiltig port för %s: &apos;%s&apos; (tillåtet är 1 till 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Kontrollerar databasens integritet...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Fel vid initiering av databasmiljön %s! För att återställa: SÄKERHETSKOPIERA DEN KATALOGEN och ta sedan bort allt i den utom wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Okänd -socks-proxyversion begärd: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Okänt nätverk angivet i -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Ogiltig -proxy-adress: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Ogiltig -tor-adress: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Kan inte slå upp -bind-adress: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Det gick inte att lyssna på någon port. Använd -listen=0 om du vill det.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Kan inte slå upp -externalip-adress: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Ogiltigt belopp för -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Kan inte signera kontrollpunkten, fel checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Läser in blockindex...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Fel vid inläsning av blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importerar blockkedjans datafil.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Kan inte öppna blockfilen %s för import</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Inga block importerades från -loadblock-filerna</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importerar blockkedjans startfil.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Läser in adresser...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Fel: kunde inte starta noden</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Inläsningen klar</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Fel vid inläsning av wallet.dat: plånboken är skadad</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Varning: fel vid läsning av wallet.dat! Alla nycklar lästes korrekt, men transaktionsdata eller poster i adressboken kan saknas eller vara felaktiga.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Fel vid inläsning av wallet.dat: plånboken kräver en nyare version av mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Plånboken behövde skrivas om: starta om mosVantrel för att slutföra</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Fel vid inläsning av wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Kan inte nedgradera plånboken</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Kan inte skriva standardadressen</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Varning: wallet.dat är skadad, data har räddats! Den ursprungliga wallet.dat sparades som wallet.{timestamp}.bak i %s; om ditt saldo eller dina transaktioner är felaktiga bör du återställa från en säkerhetskopia.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat är skadad, räddningen misslyckades</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Läser in plånboken...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Du måste ange rpcpassword=&lt;password&gt; i konfigurationsfilen:
%s
Om filen inte finns, skapa den med läsbehörighet endast för ägaren.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>För att använda alternativet %s</translation>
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
        <translation>%s, du måste ange ett rpcpassword i konfigurationsfilen:
 %s
Det rekommenderas att du använder följande slumpmässiga lösenord:
rpcuser=mosVantrelrpc
rpcpassword=%s
(du behöver inte komma ihåg lösenordet)
Användarnamnet och lösenordet FÅR INTE vara samma.
Om filen inte finns, skapa den med läsbehörighet endast för ägaren.
Det rekommenderas också att ange alertnotify så att du får veta om problem;
till exempel: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Ett fel uppstod när RPC-porten %u skulle lyssna på IPv6, faller tillbaka till IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Ett fel uppstod när RPC-porten %u skulle lyssna på IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Ange datakatalog (standard: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Hitta andra noder via IRC (standard: 0 eller testnät: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Ignorera indata med lägre värde än detta när transaktioner skapas (standard: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Lyssna efter JSON-RPC-anslutningar på &lt;port&gt; (standard: 22246 eller testnät: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Största blockstorlek i byte (standard: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Blockfilen %s är skadad: %s. Återställ datakatalogen från en säkerhetskopia, eller ta bort blockfilerna (blk0001.dat och de följande) tillsammans med blockindexdatabasen %s, så att blockkedjan hämtas på nytt.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Blockindexdatabasen %s kan inte användas: %s. Återställ datakatalogen från en säkerhetskopia, eller ta bort %s tillsammans med blockfilerna (blk0001.dat och de följande), så att blockkedjan hämtas på nytt.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Disken med datakatalogen %s har för lite ledigt utrymme: %llu kB ledigt, minst %llu kB behövs. Frigör utrymme och starta mosVantrel igen.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>Angivet rpcpassword är detsamma som rpcuser, vilket inte är tillåtet: välj ett annat.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Varning: %u av plånbokens nycklar är skadade och kan inte signera; återställ plånboken från en säkerhetskopia.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Plånboksfilen %s är en länk till %s, som inte finns. Ingen ny plånbok skapas i dess ställe: återställ det som länken pekar på, eller ta bort länken för att starta en ny plånbok.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Kan inte läsa och skriva plånboksfilen %s: %s</translation>
    </message>
</context>
</TS>
