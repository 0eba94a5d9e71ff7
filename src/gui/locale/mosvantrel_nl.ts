<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>Over mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; versie&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 De ontwikkelaars van mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Dit is experimentele software.

Uitgegeven onder de MIT-softwarelicentie, zie het bijgevoegde bestand COPYING.

Dit product bevat software die is ontwikkeld door het OpenSSL-project voor gebruik in de OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Adresboek</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Dit zijn uw mosVantrel-adressen om betalingen te ontvangen. U kunt elke afzender een ander adres geven, zodat u kunt bijhouden wie u betaalt.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Dubbelklik om het adres of label te bewerken</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Een nieuw adres aanmaken</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Nieuw adres</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Het geselecteerde adres naar het klembord van het systeem kopiëren</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>Adres &amp;kopiëren</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>&amp;QR-code tonen</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Een bericht ondertekenen om te bewijzen dat u een mosVantrel-adres bezit</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Bericht &amp;ondertekenen</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Een bericht verifiëren om zeker te weten dat het met een bepaald mosVantrel-adres is ondertekend</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Bericht &amp;verifiëren</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Het geselecteerde adres uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ver&amp;wijderen</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>&amp;Label kopiëren</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;ewerken</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Adresboek exporteren</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Kommagescheiden bestand (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Fout bij exporteren</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Kan niet naar bestand %1 schrijven.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(geen label)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Wachtwoordzin</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Voer de wachtwoordzin in</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Nieuwe wachtwoordzin</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Herhaal de nieuwe wachtwoordzin</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Dient om eenvoudige betalingen te blokkeren als het systeemaccount is gecompromitteerd. Biedt geen echte beveiliging.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Alleen voor staking</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Voer de nieuwe wachtwoordzin van de portemonnee in.&lt;br/&gt;Gebruik een wachtwoordzin van &lt;b&gt;10 of meer willekeurige tekens&lt;/b&gt;, of van &lt;b&gt;acht of meer woorden&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Portemonnee versleutelen</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Voor deze handeling is de wachtwoordzin van uw portemonnee nodig om hem te ontgrendelen.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Portemonnee ontgrendelen</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Voor deze handeling is de wachtwoordzin van uw portemonnee nodig om hem te ontsleutelen.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Portemonnee ontsleutelen</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Wachtwoordzin wijzigen</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Voer de oude en de nieuwe wachtwoordzin van de portemonnee in.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Versleuteling van de portemonnee bevestigen</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Waarschuwing: als u uw portemonnee versleutelt en uw wachtwoordzin kwijtraakt, &lt;b&gt;VERLIEST U AL UW MUNTEN&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Weet u zeker dat u uw portemonnee wilt versleutelen?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Versleutelen van de portemonnee mislukt</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>De ingevoerde wachtwoordzinnen komen niet overeen.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Portemonnee versleuteld</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel wordt nu afgesloten om het versleutelen af te ronden. Versleutelen beschermt uw munten niet volledig tegen diefstal door malware op uw computer.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>BELANGRIJK: alle eerdere back-ups van uw portemonneebestand moeten worden vervangen door het nieuwe, versleutelde bestand. Om veiligheidsredenen worden eerdere back-ups van het onversleutelde bestand onbruikbaar zodra u de nieuwe, versleutelde portemonnee gaat gebruiken.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Versleutelen van de portemonnee mislukt door een interne fout. Uw portemonnee is niet versleuteld.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Ontgrendelen van de portemonnee mislukt</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>De ingevoerde wachtwoordzin om de portemonnee te ontsleutelen is onjuist.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Ontsleutelen van de portemonnee mislukt</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>De wachtwoordzin van de portemonnee is gewijzigd.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Waarschuwing: Caps Lock staat aan!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Blokverkenner</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portaal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Video&apos;s&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Sociaal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Verkenner&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Berichten&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Prikbord&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Blokverkenner</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Naar blok gaan</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Blokhoogte:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Blokhash:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Merkle-wortel van het blok:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce van het blok:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits van het blok:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Tijdstempel van het blok:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Moeilijkheid van het blok:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Transactie decoderen</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>Transactie-ID:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Uitgaande waarde:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Kosten:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Uitvoer:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Invoer:</translation>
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
        <translation>Portemonnee</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Overzicht</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Algemeen overzicht van de portemonnee tonen</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Verzenden</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Munten naar een mosVantrel-adres verzenden</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>Ontvan&amp;gen</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>De lijst met adressen voor het ontvangen van betalingen tonen</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transacties</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>De transactiegeschiedenis doorbladeren</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>&amp;Adresboek</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>De lijst met opgeslagen adressen en labels bewerken</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Links verkennen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>De toepassing afsluiten</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;Over mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Informatie over mosVantrel tonen</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Over &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Informatie over Qt tonen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>O&amp;pties...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>De configuratieopties van mosVantrel wijzigen</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Tonen / verbergen</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>Portemonnee &amp;versleutelen...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>De portemonnee versleutelen of ontsleutelen</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>&amp;Back-up van portemonnee...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Een back-up van de portemonnee op een andere locatie maken</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>&amp;Wachtwoordzin wijzigen...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>De wachtwoordzin wijzigen waarmee de portemonnee is versleuteld</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>Portemonnee &amp;ontgrendelen...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Portemonnee ontgrendelen</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>Portemonnee ver&amp;grendelen</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Portemonnee vergrendelen</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Bericht &amp;ondertekenen...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>Bericht ver&amp;ifiëren...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>De gegevens van het huidige tabblad naar een bestand exporteren</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>&amp;Debugconsole</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>De debug- en diagnoseconsole openen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Tabbladwerkbalk</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>mosVantrel-client</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnet]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI-verwerking</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>De URI kan niet worden verwerkt! Dit kan komen door een ongeldig mosVantrel-adres of onjuiste URI-parameters.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Back-up van portemonnee</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Portemonneegegevens (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Back-up mislukt</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Er is een fout opgetreden bij het opslaan van de portemonneegegevens op de nieuwe locatie.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n actieve verbinding met het mosVantrel-netwerk</numerusform>
            <numerusform>%n actieve verbindingen met het mosVantrel-netwerk</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Synchroniseren met netwerk...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n blok resterend</numerusform>
            <numerusform>~%n blokken resterend</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>%1 van %2 blokken van de transactiegeschiedenis gedownload (%3% klaar).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>%1 blokken van de transactiegeschiedenis gedownload.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Bijgewerkt</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Bijwerken...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Het laatst ontvangen blok is %1 gegenereerd.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Portemonnee is &lt;b&gt;versleuteld&lt;/b&gt; en momenteel &lt;b&gt;ontgrendeld&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Portemonnee is &lt;b&gt;versleuteld&lt;/b&gt; en momenteel &lt;b&gt;vergrendeld&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Bezig met staking.&lt;br&gt;Uw gewicht is %1&lt;br&gt;Het netwerkgewicht is %2&lt;br&gt;Verwachte tijd tot een beloning: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Geen staking omdat de portemonnee vergrendeld is</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Geen staking omdat de portemonnee offline is</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Geen staking omdat de portemonnee synchroniseert</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Geen staking omdat u geen volgroeide munten hebt</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Geen staking</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Deze transactie is groter dan de limiet. U kunt haar toch verzenden tegen een vergoeding van %1, die naar de nodes gaat die uw transactie verwerken en zo het netwerk helpt. Wilt u deze vergoeding betalen?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Transactiekosten bevestigen</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Verzonden transactie</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Binnenkomende transactie</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Datum: %1
Bedrag: %2
Type: %3
Adres: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Er is een fatale fout opgetreden. mosVantrel kan niet langer veilig doorgaan en wordt afgesloten.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n seconde geleden</numerusform>
            <numerusform>%n seconden geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minuut geleden</numerusform>
            <numerusform>%n minuten geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n uur geleden</numerusform>
            <numerusform>%n uur geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Netwerkwaarschuwing</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Muntbeheer</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Aantal:</translation>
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
        <translation>Bedrag:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioriteit:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Kosten:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Lage uitvoer:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Na kosten:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Wisselgeld:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Alles (de)selecteren</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Boomweergave</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Lijstweergave</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Bevestigingen</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bevestigd</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adres kopiëren</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Label kopiëren</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Bedrag kopiëren</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Transactie-ID kopiëren</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Aantal kopiëren</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kosten kopiëren</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Bedrag na kosten kopiëren</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Bytes kopiëren</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Prioriteit kopiëren</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Lage uitvoer kopiëren</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Wisselgeld kopiëren</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>hoogste</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoog</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>middelhoog</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>gemiddeld</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>laag-gemiddeld</translation>
    </message>
    <message>
        <source>low</source>
        <translation>laag</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>laagste</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Dit label wordt rood als de transactie groter is dan 10000 bytes.

 Dan zijn kosten van minstens %1 per kB vereist.

 Kan per invoer +/- 1 byte verschillen.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Transacties met een hogere prioriteit komen eerder in een blok.

Dit label wordt rood als de prioriteit lager is dan &quot;gemiddeld&quot;.

 Dan zijn kosten van minstens %1 per kB vereist.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Dit label wordt rood als een ontvanger een bedrag kleiner dan %1 ontvangt.

 Dan zijn kosten van minstens %2 vereist. 

 Bedragen onder 0,546 keer de minimale doorgeefvergoeding worden als STOF getoond.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Dit label wordt rood als het wisselgeld kleiner is dan %1.

 Dan zijn kosten van minstens %2 vereist.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(geen label)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(wisselgeld)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>wisselgeld van %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Adres bewerken</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Label</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Het label dat bij deze vermelding in het adresboek hoort</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adres</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Het adres dat bij deze vermelding in het adresboek hoort. Dit kan alleen worden gewijzigd voor verzendadressen.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Nieuw ontvangstadres</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Nieuw verzendadres</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Ontvangstadres bewerken</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Verzendadres bewerken</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Het ingevoerde adres &quot;%1&quot; is geen geldig mosVantrel-adres.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Het ingevoerde adres &quot;%1&quot; staat al in het adresboek.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Kan de portemonnee niet ontgrendelen.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Aanmaken van een nieuwe sleutel mislukt.</translation>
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
        <translation>versie</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Gebruik:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>opdrachtregelopties</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Opties voor de gebruikersinterface</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Taal instellen, bijvoorbeeld &quot;de_DE&quot; (standaard: taal van het systeem)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Geminimaliseerd starten</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Opstartscherm tonen bij het starten (standaard: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Algemeen</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Optionele transactiekosten per kB die helpen om uw transacties snel te laten verwerken. De meeste transacties zijn 1 kB. Kosten van 5.00 aanbevolen.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Transactie&amp;kosten betalen</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Het gereserveerde bedrag doet niet mee aan staking en kan daarom op elk moment worden uitgegeven.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>mosVantrel automatisch starten na het aanmelden bij het systeem.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>mosVantrel &amp;starten bij het aanmelden</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>De blok- en adresdatabases bij het afsluiten loskoppelen. Ze kunnen dan naar een andere gegevensmap worden verplaatst, maar het afsluiten duurt langer. De portemonnee wordt altijd losgekoppeld.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>Databases &amp;loskoppelen bij afsluiten</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Netwerk</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>De poort van de mosVantrel-client automatisch openen op de router. Dit werkt alleen als uw router UPnP ondersteunt en het is ingeschakeld.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Poort toewijzen met UPn&amp;P</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Verbinding maken met het mosVantrel-netwerk via een SOCKS-proxy (bijvoorbeeld via Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>Ver&amp;binden via SOCKS-proxy:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>Proxy-&amp;IP:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>IP-adres van de proxy (bijvoorbeeld 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Poo&amp;rt:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Poort van de proxy (bijvoorbeeld 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS-v&amp;ersie:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>SOCKS-versie van de proxy (bijvoorbeeld 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Venster</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Alleen een pictogram in het systeemvak tonen na het minimaliseren van het venster.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimaliseren naar het systeemvak in plaats van de taakbalk</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Minimaliseren in plaats van de toepassing af te sluiten wanneer het venster wordt gesloten. Met deze optie wordt de toepassing alleen afgesloten via Afsluiten in het menu.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Minimaliseren bij slu&amp;iten</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Weergave</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>Taal van de &amp;gebruikersinterface:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Hier kan de taal van de gebruikersinterface worden ingesteld. De instelling wordt van kracht na het herstarten van mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Eenheid om bedragen in te tonen:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Kies de standaard onderverdeling die in de interface en bij het verzenden van munten wordt getoond.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Of mosVantrel-adressen in de transactielijst worden getoond.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>A&amp;dressen in de transactielijst tonen</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Of de functies voor muntbeheer worden getoond.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uleren</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Toepassen</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standaard</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Deze instelling wordt van kracht na het herstarten van mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Het opgegeven proxyadres is ongeldig.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Functies voor munt&amp;beheer tonen</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>De getoonde gegevens zijn mogelijk verouderd. Uw portemonnee synchroniseert automatisch met het mosVantrel-netwerk zodra er verbinding is, maar dat is nog niet klaar.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Totaal:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Uw huidige totale saldo</translation>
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
        <translation>Totaal van munten in stake die nog niet meetellen voor het huidige saldo</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>In behandeling:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Totaal van transacties die nog bevestigd moeten worden en nog niet meetellen voor het huidige saldo</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Beschikbaar:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Uw huidige besteedbare saldo</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Onvolgroeid:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Gemijnd saldo dat nog niet volgroeid is</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Recente transacties&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>niet gesynchroniseerd</translation>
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
        <translation>mosVantrel - Debugvenster</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informatie</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Clientnaam</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Clientversie</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Gebruikte OpenSSL-versie</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Builddatum</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Opstarttijd</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Aantal verbindingen</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Op testnet</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Blokketen</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Huidig aantal blokken</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Geschat totaal aantal blokken</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Tijd van het laatste blok</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Debuglogbestand</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Het debuglogbestand van mosVantrel uit de huidige gegevensmap openen. Bij grote logbestanden kan dit enkele seconden duren.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Opdrachtregelopties</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Het helpbericht van mosVantrel-Qt tonen met een lijst van de opdrachtregelopties van mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Tonen</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Console</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Console wissen</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Welkom bij de RPC-console van mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Gebruik de pijltjestoetsen omhoog en omlaag om door de geschiedenis te bladeren, en &lt;b&gt;Ctrl-L&lt;/b&gt; om het scherm te wissen.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Typ &lt;b&gt;help&lt;/b&gt; voor een overzicht van de beschikbare opdrachten.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Verwerkingsfout: ongepaarde &apos; of &quot;</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Munten verzenden</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Functies voor muntbeheer</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Invoer...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Automatisch geselecteerd</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Onvoldoende saldo!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Aantal:</translation>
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
        <translation>Bedrag:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioriteit:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>gemiddeld</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Kosten:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Lage uitvoer:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Na kosten:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wisselgeld</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Wisselgeld teruggeven</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Aangepast wisselgeldadres</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Blokken splitsen</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Aantal te maken blokken:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Blokgrootte:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>In één keer naar meerdere ontvangers verzenden</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>&amp;Ontvanger toevoegen</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Alle transactievelden verwijderen</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Alles &amp;wissen</translation>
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
        <translation>De verzending bevestigen</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>&amp;Verzenden</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Voer een mosVantrel-adres in (bijv. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Aantal te maken blokken</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Aantal kopiëren</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Bedrag kopiëren</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kosten kopiëren</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Bedrag na kosten kopiëren</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Bytes kopiëren</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Prioriteit kopiëren</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Lage uitvoer kopiëren</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Wisselgeld kopiëren</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Het hulpmiddel om blokken te splitsen werkt niet met meerdere adressen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Het hulpmiddel om blokken te splitsen kan hoogstens %1 blokken van dit bedrag maken. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; in %4 blokken van elk %5 naar %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; naar %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Verzenden van munten bevestigen</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Weet u zeker dat u %1 wilt verzenden?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Het te betalen bedrag moet groter zijn dan 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Het adres van de ontvanger is ongeldig, controleer het opnieuw.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Het bedrag is hoger dan uw saldo.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Het totaal is hoger dan uw saldo als de transactiekosten van %1 worden meegerekend.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Dubbel adres gevonden: per verzending kan naar elk adres maar één keer worden verzonden.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Fout: aanmaken van de transactie mislukt.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Fout: de transactie is geweigerd. Dit kan gebeuren als een deel van de munten in uw portemonnee al is uitgegeven, bijvoorbeeld als u een kopie van wallet.dat hebt gebruikt en de munten in de kopie zijn uitgegeven maar hier niet als uitgegeven zijn gemarkeerd.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Een aangepast wisselgeldadres en het teruggeven van wisselgeld kunnen niet tegelijk worden gebruikt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>WAARSCHUWING: ongeldig mosVantrel-adres</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(geen label)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>WAARSCHUWING: onbekend wisselgeldadres</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>&amp;Betalen aan:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Het adres waarnaar de betaling wordt verzonden (bijvoorbeeld TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Een adres uit het adresboek kiezen</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Adres van het klembord plakken</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Deze ontvanger verwijderen</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Label:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Voer een label in om dit adres aan uw adresboek toe te voegen</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>Be&amp;drag:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Voer een mosVantrel-adres in (bijv. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Handtekeningen - Een bericht ondertekenen / verifiëren</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>Bericht &amp;ondertekenen</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>U kunt berichten ondertekenen met uw adressen om te bewijzen dat ze van u zijn. Onderteken niets wat vaag is: phishingaanvallen kunnen proberen u uw identiteit aan hen te laten overdragen. Onderteken alleen volledig uitgewerkte verklaringen waarmee u instemt.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Het adres waarmee het bericht wordt ondertekend (bijvoorbeeld TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Voer een mosVantrel-adres in (bijv. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Een adres uit het adresboek kiezen</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Adres van het klembord plakken</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Voer hier het bericht in dat u wilt ondertekenen</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Klik op &quot;Bericht ondertekenen&quot; om de handtekening te maken</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>De huidige handtekening naar het klembord van het systeem kopiëren</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Het bericht ondertekenen om te bewijzen dat u dit mosVantrel-adres bezit</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Alle velden voor ondertekenen wissen</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Alles &amp;wissen</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Bericht &amp;verifiëren</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Voer hieronder het ondertekenende adres, het bericht (kopieer regeleinden, spaties, tabs enz. precies) en de handtekening in om het bericht te verifiëren. Lees niet meer in de handtekening dan in het ondertekende bericht zelf staat, om niet misleid te worden door een man-in-the-middle-aanval.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Het adres waarmee het bericht is ondertekend (bijvoorbeeld TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Voer de mosVantrel-handtekening in</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Het bericht verifiëren om zeker te weten dat het met het opgegeven mosVantrel-adres is ondertekend</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Alle velden voor verifiëren wissen</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Het ingevoerde adres is ongeldig.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Controleer het adres en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Het ingevoerde adres verwijst niet naar een sleutel.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Ontgrendelen van de portemonnee is geannuleerd.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>De privésleutel van het ingevoerde adres is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Ondertekenen van het bericht mislukt.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Bericht ondertekend.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>De handtekening kon niet worden gedecodeerd.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Controleer de handtekening en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>De handtekening komt niet overeen met de berichtsamenvatting.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Verifiëren van het bericht mislukt.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Bericht geverifieerd.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Open tot %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Open voor %n blok</numerusform>
            <numerusform>Open voor %n blokken</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>in conflict</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/offline</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/onbevestigd</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, is nog niet succesvol uitgezonden</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, uitgezonden via %n node</numerusform>
            <numerusform>, uitgezonden via %n nodes</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Gegenereerd</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>eigen adres</translation>
    </message>
    <message>
        <source>label</source>
        <translation>label</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>volgroeit over %n blok</numerusform>
            <numerusform>volgroeit over %n blokken</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>niet geaccepteerd</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debet</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Transactiekosten</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Nettobedrag</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transactie-ID</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Gegenereerde munten moeten %1 blokken volgroeien voordat ze kunnen worden uitgegeven. Toen u dit blok genereerde, is het naar het netwerk uitgezonden om aan de blokketen te worden toegevoegd. Als het niet in de keten komt, verandert de status in &quot;niet geaccepteerd&quot; en kan het niet worden uitgegeven. Dit kan af en toe gebeuren als een andere node binnen enkele seconden na u een blok genereert.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Debuginformatie</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transactie</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>true</source>
        <translation>waar</translation>
    </message>
    <message>
        <source>false</source>
        <translation>onwaar</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n bevestiging</numerusform>
            <numerusform>%n bevestigingen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Transactiedetails</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Dit venster toont een gedetailleerde beschrijving van de transactie</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Open tot %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Nog %n blok open</numerusform>
            <numerusform>Nog %n blokken open</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Onbevestigd</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>In conflict</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Dit blok is door geen enkele andere node ontvangen en wordt waarschijnlijk niet geaccepteerd!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Gegenereerd maar niet geaccepteerd</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Gemijnd</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Verzonden naar</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Ontvangen met</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Ontvangen van</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Betaling aan uzelf</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(n.v.t.)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Transactiestatus. Houd de muis boven dit veld om het aantal bevestigingen te zien.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Datum en tijd waarop de transactie is ontvangen.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Type transactie.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Bestemmingsadres van de transactie.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Bedrag dat van het saldo is afgehaald of eraan is toegevoegd.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Bevestigd (%n bevestiging)</numerusform>
            <numerusform>Bevestigd (%n bevestigingen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Onvolgroeid (%n bevestiging, beschikbaar na %1)</numerusform>
            <numerusform>Onvolgroeid (%n bevestigingen, beschikbaar na %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Wordt bevestigd (%n van %1 aanbevolen bevestigingen)</numerusform>
            <numerusform>Wordt bevestigd (%n van %1 aanbevolen bevestigingen)</numerusform>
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
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dit jaar</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Periode...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Ontvangen met</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Verzonden naar</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Aan uzelf</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Gemijnd</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Voer een adres of label in om te zoeken</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Min. bedrag</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adres kopiëren</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Label kopiëren</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Bedrag kopiëren</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Transactie-ID kopiëren</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Label bewerken</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Transactiedetails tonen</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Transactiegegevens exporteren</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Kommagescheiden bestand (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bevestigd</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Fout bij exporteren</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Kan niet naar bestand %1 schrijven.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Bezig met verzenden...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Waarschuwing: controleer of de datum en tijd van uw computer kloppen! Als uw klok verkeerd staat, werkt mosVantrel niet goed.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>WAARSCHUWING: schending van het gesynchroniseerde controlepunt gevonden, maar overgeslagen!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Waarschuwing: deze versie is verouderd, bijwerken is vereist!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Waarschuwing: weinig schijfruimte!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>WAARSCHUWING: ongeldig controlepunt gevonden! De getoonde transacties zijn mogelijk onjuist! Mogelijk moet u bijwerken of de ontwikkelaars waarschuwen.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Kan niet binden aan %s op deze computer. mosVantrel draait waarschijnlijk al.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Kan niet binden aan %s op deze computer (bind gaf fout %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Opnieuw scannen...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Fout: portemonnee vergrendeld, kan de transactie niet aanmaken  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Fout: portemonnee alleen voor staking ontgrendeld, kan de transactie niet aanmaken.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Fout: deze transactie vereist transactiekosten van minstens %s vanwege het bedrag, de complexiteit of het gebruik van onlangs ontvangen geld  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Fout: aanmaken van de transactie mislukt  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Bezig met verzenden...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Fout: de transactie is geweigerd.  Dit kan gebeuren als een deel van de munten in uw portemonnee al is uitgegeven, bijvoorbeeld als u een kopie van wallet.dat hebt gebruikt en de munten in de kopie zijn uitgegeven maar hier niet als uitgegeven zijn gemarkeerd.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Ongeldig bedrag</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Onvoldoende saldo</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Waarschuwing: het portemonneebestand kon na het versleutelen niet opnieuw worden geschreven; het kan nog onversleutelde sleutels bevatten.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Waarschuwing: de databaselogs konden na het versleutelen niet worden gewist; ze kunnen nog onversleutelde sleutels bevatten.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Elke eerdere back-up van de portemonnee bevat de sleutels nog onversleuteld: maak een nieuwe back-up en vernietig de oude.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Dit helpbericht</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Configuratiebestand opgeven (standaard: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Pid-bestand opgeven (standaard: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Portemonneebestand opgeven (binnen de gegevensmap)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Grootte van de databasecache in megabytes (standaard: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Grootte van het databaselog op schijf in megabytes (standaard: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Time-out voor verbindingen in milliseconden (standaard: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Verbinden via een socks-proxy</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Te gebruiken versie van de socks-proxy (4-5, standaard: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>De proxy gebruiken om verborgen tor-diensten te bereiken (standaard: gelijk aan -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>DNS-opzoekingen toestaan voor -addnode, -seednode en -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Luisteren naar verbindingen op &lt;port&gt; (standaard: 56740 of testnet: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Hoogstens &lt;n&gt; verbindingen met peers onderhouden (standaard: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Een node toevoegen om mee te verbinden en proberen de verbinding open te houden</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Alleen verbinden met de opgegeven node(s)</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Verbinden met een node om peeradressen op te halen en de verbinding weer verbreken</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Uw eigen openbare adres opgeven</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Alleen verbinden met nodes in netwerk &lt;net&gt; (IPv4, IPv6 of Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Eigen IP-adres ontdekken (standaard: 1 bij luisteren en zonder -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Verbindingen van buitenaf accepteren (standaard: 1 zonder -proxy of -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Binden aan het opgegeven adres. Gebruik voor IPv6 de notatie [host]:poort</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Peers zoeken via DNS-opzoeking (standaard: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Uw munten in stake zetten om het netwerk te steunen en beloning te verdienen (standaard: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>De tijd synchroniseren met andere nodes. Uitschakelen als de tijd van uw systeem nauwkeurig is, bijvoorbeeld via NTP (standaard: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Beleid voor gesynchroniseerde controlepunten (standaard: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Drempel om zich misdragende peers te verbreken (standaard: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Aantal seconden dat zich misdragende peers niet opnieuw mogen verbinden (standaard: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Maximale ontvangstbuffer per verbinding, &lt;n&gt;*1000 bytes (standaard: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Maximale verzendbuffer per verbinding, &lt;n&gt;*1000 bytes (standaard: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>De blok- en adresdatabases loskoppelen. Verlengt het afsluiten (standaard: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Kosten per KB om toe te voegen aan de transacties die u verzendt</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Opdrachten van de opdrachtregel en JSON-RPC accepteren</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Het testnetwerk gebruiken</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Extra debuginformatie uitvoeren. Houdt alle andere -debug*-opties in</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Extra netwerkdebuginformatie uitvoeren</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Debuguitvoer laten voorafgaan door een tijdstempel</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Het bestand debug.log verkleinen bij het starten van de client (standaard: 1 zonder -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Trace-/debuginformatie naar de console sturen in plaats van naar debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Gebruikersnaam voor JSON-RPC-verbindingen</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Wachtwoord voor JSON-RPC-verbindingen</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>JSON-RPC-verbindingen vanaf het opgegeven IP-adres toestaan</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Opdrachten sturen naar de node die draait op &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Opdracht uitvoeren wanneer het beste blok verandert (%s in cmd wordt vervangen door de blokhash)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Opdracht uitvoeren wanneer een portemonneetransactie verandert (%s in cmd wordt vervangen door de TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Bevestigingen vereisen voor wisselgeld (standaard: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Transactiescripts verplichten canonieke PUSH-operatoren te gebruiken (standaard: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Opdracht uitvoeren wanneer een relevante waarschuwing binnenkomt (%s in cmd wordt vervangen door het bericht)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>De portemonnee bijwerken naar het nieuwste formaat</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Grootte van de sleutelpool instellen op &lt;n&gt; (standaard: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>De blokketen opnieuw doorzoeken op ontbrekende portemonneetransacties</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Proberen privésleutels te herstellen uit een beschadigde wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Aantal blokken dat bij het starten wordt gecontroleerd (standaard: 2500, 0 = alle)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Grondigheid van de blokverificatie (0-6, standaard: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importeert blokken uit een extern blk000?.dat-bestand</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Minimale blokgrootte in bytes (standaard: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Maximale grootte van transacties met hoge prioriteit/lage kosten in bytes (standaard: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>OpenSSL (https) gebruiken voor JSON-RPC-verbindingen</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Certificaatbestand van de server (standaard: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Privésleutel van de server (standaard: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Geaccepteerde versleutelingen (standaard: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Opties voor het aanmaken van blokken:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>SSL-opties: (zie de Caldrix-wiki voor instructies voor het instellen van SSL)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Ongeldig bedrag voor -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Waarschuwing: -paytxfee staat erg hoog ingesteld! Dit zijn de transactiekosten die u betaalt als u een transactie verzendt.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Ongeldig bedrag voor -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Portemonnee %s staat buiten de gegevensmap %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Kan geen vergrendeling krijgen op gegevensmap %s.  mosVantrel draait waarschijnlijk al.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Ongeldige poort voor %s: &apos;%s&apos; (toegestaan is 1 tot 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Integriteit van de database controleren...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Fout bij het initialiseren van de databaseomgeving %s! Om te herstellen: MAAK EEN BACK-UP VAN DIE MAP en verwijder daarna alles daarin behalve wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Onbekende -socks-proxyversie gevraagd: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Onbekend netwerk opgegeven in -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Ongeldig -proxy-adres: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Ongeldig -tor-adres: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Kan -bind-adres niet omzetten: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Kan op geen enkele poort luisteren. Gebruik -listen=0 als u dat wilt.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Kan -externalip-adres niet omzetten: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Ongeldig bedrag voor -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Kan het controlepunt niet ondertekenen, verkeerde checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Blokindex laden...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Fout bij het laden van blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Gegevensbestand van de blokketen importeren.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Kan blokbestand %s niet openen om te importeren</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Er zijn geen blokken geïmporteerd uit de -loadblock-bestanden</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Bootstrapbestand van de blokketen importeren.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Adressen laden...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Fout: kan de node niet starten</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Klaar met laden</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Fout bij het laden van wallet.dat: portemonnee beschadigd</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Waarschuwing: fout bij het lezen van wallet.dat! Alle sleutels zijn goed gelezen, maar transactiegegevens of adresboekvermeldingen kunnen ontbreken of onjuist zijn.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Fout bij het laden van wallet.dat: de portemonnee vereist een nieuwere versie van mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>De portemonnee moest opnieuw worden geschreven: herstart mosVantrel om dit af te ronden</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Fout bij het laden van wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Kan de portemonnee niet naar een oudere versie terugzetten</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Kan het standaardadres niet schrijven</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Waarschuwing: wallet.dat beschadigd, gegevens gered! De oorspronkelijke wallet.dat is opgeslagen als wallet.{timestamp}.bak in %s; als uw saldo of transacties onjuist zijn, herstel dan een back-up.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat beschadigd, redden mislukt</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Portemonnee laden...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>U moet rpcpassword=&lt;password&gt; instellen in het configuratiebestand:
%s
Als het bestand niet bestaat, maak het dan aan met alleen leesrechten voor de eigenaar.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Om de optie %s te gebruiken</translation>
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
        <translation>%s, u moet een rpcpassword instellen in het configuratiebestand:
 %s
Aanbevolen wordt het volgende willekeurige wachtwoord te gebruiken:
rpcuser=mosVantrelrpc
rpcpassword=%s
(u hoeft dit wachtwoord niet te onthouden)
De gebruikersnaam en het wachtwoord MOGEN NIET gelijk zijn.
Als het bestand niet bestaat, maak het dan aan met alleen leesrechten voor de eigenaar.
Het wordt ook aanbevolen alertnotify in te stellen, zodat u over problemen wordt gewaarschuwd;
bijvoorbeeld: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Er is een fout opgetreden bij het instellen van RPC-poort %u om te luisteren op IPv6, terugvallen op IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Er is een fout opgetreden bij het instellen van RPC-poort %u om te luisteren op IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Gegevensmap opgeven (standaard: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Peers zoeken via IRC (standaard: 0 of testnet: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Bij het aanmaken van transacties invoer met een lagere waarde dan deze negeren (standaard: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Luisteren naar JSON-RPC-verbindingen op &lt;port&gt; (standaard: 22246 of testnet: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Maximale blokgrootte in bytes (standaard: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Het blokbestand %s is beschadigd: %s. Zet de gegevensmap terug vanuit een back-up, of verwijder de blokbestanden (blk0001.dat en de volgende) samen met de blokindexdatabase %s, zodat de blokketen opnieuw wordt gedownload.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>De blokindexdatabase %s is onbruikbaar: %s. Zet de gegevensmap terug vanuit een back-up, of verwijder %s samen met de blokbestanden (blk0001.dat en de volgende), zodat de blokketen opnieuw wordt gedownload.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Op de schijf met de gegevensmap %s is te weinig ruimte over: %llu kB vrij, minstens %llu kB is nodig. Maak ruimte vrij en start mosVantrel opnieuw.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>Het opgegeven rpcpassword is gelijk aan de rpcuser, en dat is niet toegestaan: kies een ander.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Waarschuwing: %u sleutels van de portemonnee zijn beschadigd en kunnen niet ondertekenen; herstel de portemonnee vanuit een back-up.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Het portemonneebestand %s is een koppeling naar %s, dat niet bestaat. Er wordt op die plek geen nieuwe portemonnee aangemaakt: zet het doel van de koppeling terug, of verwijder de koppeling om een nieuwe portemonnee te beginnen.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Kan het portemonneebestand %s niet lezen en schrijven: %s</translation>
    </message>
</context>
</TS>
