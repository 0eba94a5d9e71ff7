<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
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
        <translation>Copyright © 2014-2026 Udviklerne af mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Dette er eksperimentel software.

Distribueret under MIT-softwarelicensen, se den medfølgende fil COPYING.

Dette produkt indeholder software udviklet af OpenSSL-projektet til brug i OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Adressebog</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Dette er dine mosVantrel-adresser til at modtage betalinger. Du kan give hver afsender en forskellig adresse, så du kan holde styr på, hvem der betaler dig.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Dobbeltklik for at redigere adressen eller mærkaten</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Opret en ny adresse</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Ny adresse</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Kopiér den valgte adresse til systemets udklipsholder</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Kopiér adresse</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Vis &amp;QR-kode</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Underskriv en besked for at bevise, at du ejer en mosVantrel-adresse</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Underskriv &amp;besked</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Verificér en besked for at sikre, at den er underskrevet med en bestemt mosVantrel-adresse</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verificér besked</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Slet den valgte adresse fra listen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Kopiér &amp;mærkat</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>R&amp;edigér</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Eksportér adressebogen</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Kommasepareret fil (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Fejl ved eksport</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Kunne ikke skrive til filen %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Mærkat</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(intet mærkat)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Adgangssætning</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Indtast adgangssætning</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Ny adgangssætning</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Gentag ny adgangssætning</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Forhindrer simple udbetalinger, hvis systemkontoen er kompromitteret. Giver ingen reel sikkerhed.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Kun til staking</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Indtast tegnebogens nye adgangssætning.&lt;br/&gt;Brug en adgangssætning på &lt;b&gt;10 eller flere tilfældige tegn&lt;/b&gt; eller &lt;b&gt;otte eller flere ord&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Kryptér tegnebog</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Denne handling kræver tegnebogens adgangssætning for at låse tegnebogen op.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Lås tegnebog op</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Denne handling kræver tegnebogens adgangssætning for at dekryptere tegnebogen.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Dekryptér tegnebog</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Skift adgangssætning</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Indtast tegnebogens gamle og nye adgangssætning.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Bekræft kryptering af tegnebogen</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Advarsel: hvis du krypterer tegnebogen og mister adgangssætningen, vil du &lt;b&gt;MISTE ALLE DINE MØNTER&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Er du sikker på, at du vil kryptere tegnebogen?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Kryptering af tegnebogen mislykkedes</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>De indtastede adgangssætninger stemmer ikke overens.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Tegnebogen er krypteret</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel lukker nu for at fuldføre krypteringen. Husk, at kryptering af tegnebogen ikke fuldt ud beskytter dine mønter mod tyveri fra skadelig software på din computer.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>VIGTIGT: alle tidligere sikkerhedskopier af tegnebogsfilen bør erstattes med den nye, krypterede fil. Af sikkerhedshensyn bliver tidligere sikkerhedskopier af den ukrypterede fil ubrugelige, så snart du begynder at bruge den nye, krypterede tegnebog.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Kryptering af tegnebogen mislykkedes på grund af en intern fejl. Tegnebogen blev ikke krypteret.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Oplåsning af tegnebogen mislykkedes</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>Den indtastede adgangssætning til dekryptering af tegnebogen er forkert.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Dekryptering af tegnebogen mislykkedes</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Tegnebogens adgangssætning er ændret.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Advarsel: Caps Lock er slået til!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Blokstifinder</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videoer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Stifinder&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Websted&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Beskeder&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Opslagstavle&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Blokstifinder</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Gå til blok</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Blokhøjde:</translation>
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
        <translation>Blokkens Merkle-rod:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>Blokkens nNonce:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>Blokkens nBits:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Blokkens tidsstempel:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Blokkens sværhedsgrad:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Afkod transaktion</translation>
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
        <translation>Udgående værdi:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Gebyrer:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Input:</translation>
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
        <translation>Tegnebog</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Oversigt</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Vis en oversigt over tegnebogen</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Send mønter til en mosVantrel-adresse</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Modtag</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Vis listen over adresser til at modtage betalinger</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transaktioner</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Gennemse transaktionshistorikken</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>&amp;Adressebog</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Redigér listen over gemte adresser og mærkater</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Udforsk links</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Afslut programmet</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;Om mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Vis information om mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Om &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Vis information om Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Tilvalg...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Redigér indstillingerne for mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>Vis / s&amp;kjul</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>&amp;Kryptér tegnebog...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Kryptér eller dekryptér tegnebogen</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>Sikkerheds&amp;kopiér tegnebog...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Tag en sikkerhedskopi af tegnebogen til et andet sted</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>Skift &amp;adgangssætning...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Skift den adgangssætning, der bruges til at kryptere tegnebogen</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>Lås &amp;op tegnebog...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Lås tegnebog op</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>&amp;Lås tegnebog</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Lås tegnebog</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Underskriv &amp;besked...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>&amp;Verificér besked...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>Ek&amp;sportér...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Eksportér dataene i den aktuelle fane til en fil</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>&amp;Fejlsøgningskonsol</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Åbn konsollen til fejlsøgning og diagnostik</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Fanebjælke</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>mosVantrel-klient</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnet]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI-håndtering</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>URI&apos;en kan ikke fortolkes! Det kan skyldes en ugyldig mosVantrel-adresse eller forkerte URI-parametre.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Sikkerhedskopiér tegnebog</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Tegnebogsdata (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Sikkerhedskopieringen mislykkedes</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Der opstod en fejl under gemning af tegnebogsdata på den nye placering.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n aktiv forbindelse til mosVantrel-netværket</numerusform>
            <numerusform>%n aktive forbindelser til mosVantrel-netværket</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Synkroniserer med netværket...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n blok tilbage</numerusform>
            <numerusform>~%n blokke tilbage</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Hentet %1 af %2 blokke af transaktionshistorikken (%3% færdig).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Hentet %1 blokke af transaktionshistorikken.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Opdateret</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Indhenter...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Den senest modtagne blok blev lavet %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Tegnebogen er &lt;b&gt;krypteret&lt;/b&gt; og i øjeblikket &lt;b&gt;låst op&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Tegnebogen er &lt;b&gt;krypteret&lt;/b&gt; og i øjeblikket &lt;b&gt;låst&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Staker.&lt;br&gt;Din vægt er %1&lt;br&gt;Netværkets vægt er %2&lt;br&gt;Forventet tid til belønning: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Staker ikke, fordi tegnebogen er låst</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Staker ikke, fordi tegnebogen er offline</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Staker ikke, fordi tegnebogen synkroniserer</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Staker ikke, fordi du ikke har modne mønter</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Staker ikke</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Transaktionen er større end størrelsesgrænsen. Du kan stadig sende den mod et gebyr på %1, som går til de knuder, der behandler transaktionen, og som hjælper med at holde netværket kørende. Vil du betale gebyret?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Bekræft transaktionsgebyr</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Sendt transaktion</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Indgående transaktion</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Dato: %1
Beløb: %2
Type: %3
Adresse: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Der opstod en alvorlig fejl. mosVantrel kan ikke længere fortsætte sikkert og lukker.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>for %n sekund siden</numerusform>
            <numerusform>for %n sekunder siden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>for %n minut siden</numerusform>
            <numerusform>for %n minutter siden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>for %n time siden</numerusform>
            <numerusform>for %n timer siden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>for %n dag siden</numerusform>
            <numerusform>for %n dage siden</numerusform>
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
            <numerusform>%n minutter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n timer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Netværksadvarsel</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Møntkontrol</translation>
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
        <translation>Beløb:</translation>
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
        <translation>Gebyr:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Lavt output:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Efter gebyr:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Byttepenge:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Vælg/fravælg alle</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Trætilstand</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Listetilstand</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløb</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Bekræftelser</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekræftet</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Vægt</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Mærkat</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiér adresse</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopiér mærkat</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiér beløb</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopiér transaktions-ID</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopiér antal</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopiér gebyr</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopiér efter gebyr</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopiér byte</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopiér prioritet</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopiér lavt output</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopiér byttepenge</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>højeste</translation>
    </message>
    <message>
        <source>high</source>
        <translation>høj</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>mellemhøj</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mellem</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>mellemlav</translation>
    </message>
    <message>
        <source>low</source>
        <translation>lav</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>laveste</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Denne mærkat bliver rød, hvis transaktionen er større end 10000 byte.

 Så kræves et gebyr på mindst %1 pr. kB.

 Kan variere med +/- 1 byte pr. input.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Transaktioner med højere prioritet kommer lettere med i en blok.

Denne mærkat bliver rød, hvis prioriteten er lavere end &quot;mellem&quot;.

 Så kræves et gebyr på mindst %1 pr. kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Denne mærkat bliver rød, hvis en modtager får et beløb mindre end %1.

 Så kræves et gebyr på mindst %2. 

 Beløb under 0,546 gange det mindste videresendelsesgebyr vises som STØV.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Denne mærkat bliver rød, hvis byttepengene er mindre end %1.

 Så kræves et gebyr på mindst %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(intet mærkat)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(byttepenge)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>byttepenge fra %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Redigér adresse</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Mærkat</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Mærkatet, der hører til denne post i adressebogen</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresse</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Adressen, der hører til denne post i adressebogen. Den kan kun ændres for afsendelsesadresser.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Ny modtagelsesadresse</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Ny afsendelsesadresse</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Redigér modtagelsesadresse</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Redigér afsendelsesadresse</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Den indtastede adresse &quot;%1&quot; er ikke en gyldig mosVantrel-adresse.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Den indtastede adresse &quot;%1&quot; findes allerede i adressebogen.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Tegnebogen kunne ikke låses op.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Det lykkedes ikke at lave en ny nøgle.</translation>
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
        <translation>Brug:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>kommandolinjetilvalg</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Tilvalg for brugerfladen</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Angiv sprog, for eksempel &quot;de_DE&quot; (standard: systemets sprog)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Start minimeret</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Vis startbilledet ved opstart (standard: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Tilvalg</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Generelt</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Valgfrit transaktionsgebyr pr. kB, som hjælper med at få dine transaktioner behandlet hurtigt. De fleste transaktioner er 1 kB. Et gebyr på 5.00 anbefales.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Betal &amp;transaktionsgebyr</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Det reserverede beløb deltager ikke i staking og kan derfor bruges når som helst.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Start mosVantrel automatisk efter login i systemet.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>&amp;Start mosVantrel ved login</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Frakobl blok- og adressedatabaserne ved lukning. Så kan de flyttes til en anden datamappe, men lukningen tager længere tid. Tegnebogen frakobles altid.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>&amp;Frakobl databaser ved lukning</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Netværk</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Åbn automatisk mosVantrel-klientens port på routeren. Det virker kun, hvis routeren understøtter UPnP, og det er slået til.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Tildel port med &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Forbind til mosVantrel-netværket via en SOCKS-proxy (f.eks. ved forbindelse gennem Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>Forbind via SO&amp;CKS-proxy:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>Proxy-I&amp;P:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Proxyens IP-adresse (f.eks. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Po&amp;rt:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Proxyens port (f.eks. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOC&amp;KS-version:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Proxyens SOCKS-version (f.eks. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Vindue</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Vis kun et ikon i systembakken, når vinduet er minimeret.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimér til systembakken i stedet for proceslinjen</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Minimér i stedet for at afslutte programmet, når vinduet lukkes. Når dette er slået til, afsluttes programmet kun ved at vælge Afslut i menuen.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Minimér ved &amp;lukning</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>V&amp;isning</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Sprog for brugerfladen:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Her kan brugerfladens sprog vælges. Indstillingen træder i kraft, når mosVantrel genstartes.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>En&amp;hed at vise beløb i:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Vælg den standardenhed, der vises i brugerfladen og ved afsendelse af mønter.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Om mosVantrel-adresser skal vises i transaktionslisten eller ej.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Vis a&amp;dresser i transaktionslisten</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Om funktioner til møntkontrol skal vises eller ej.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annullér</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Anv&amp;end</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Indstillingen træder i kraft, når mosVantrel genstartes.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Den angivne proxyadresse er ugyldig.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Vis funktioner til &amp;møntkontrol</translation>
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
        <translation>De viste oplysninger kan være forældede. Tegnebogen synkroniserer automatisk med mosVantrel-netværket, når der er oprettet forbindelse, men det er ikke færdigt endnu.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;I alt:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Din nuværende samlede saldo</translation>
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
        <translation>Summen af mønter i stake, som endnu ikke tæller med i den nuværende saldo</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Afventer:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Summen af transaktioner, der endnu ikke er bekræftet og endnu ikke tæller med i den nuværende saldo</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Tilgængelig:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Din nuværende disponible saldo</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Umoden:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Udvundet saldo, der endnu ikke er moden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Seneste transaktioner&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>ikke synkroniseret</translation>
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
        <translation>mosVantrel - Fejlsøgningsvindue</translation>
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
        <translation>Klientnavn</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Klientversion</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Anvendt OpenSSL-version</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Byggedato</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Starttidspunkt</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netværk</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Antal forbindelser</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>På testnettet</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Blokkæde</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Nuværende antal blokke</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Anslået samlet antal blokke</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Tidspunkt for seneste blok</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Fejlsøgningslog</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Åbn mosVantrels fejlsøgningslog fra den aktuelle datamappe. Det kan tage nogle sekunder for store logfiler.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Å&amp;bn</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Kommandolinjetilvalg</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Vis hjælpeteksten til mosVantrel-Qt med en liste over mosVantrels kommandolinjetilvalg.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konsol</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Ryd konsollen</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Velkommen til mosVantrels RPC-konsol.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Brug pil op og pil ned til at bladre i historikken og &lt;b&gt;Ctrl-L&lt;/b&gt; til at rydde skærmen.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Skriv &lt;b&gt;help&lt;/b&gt; for at få en oversigt over tilgængelige kommandoer.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Fortolkningsfejl: &apos; eller &quot; uden modstykke</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Send mønter</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Funktioner til møntkontrol</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Input...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Valgt automatisk</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Utilstrækkelige midler!</translation>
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
        <translation>Beløb:</translation>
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
        <translation>mellem</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Gebyr:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Lavt output:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Efter gebyr:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Byttepenge</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Returnér byttepenge</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Egen byttepengeadresse</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Opdel i blokke</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Antal blokke, der skal laves:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Blokstørrelse:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Send til flere modtagere på én gang</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Tilføj &amp;modtager</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Fjern alle transaktionsfelter</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Ryd alle</translation>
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
        <translation>Bekræft afsendelsen</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>S&amp;end</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Indtast en mosVantrel-adresse (f.eks. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Antal blokke, der skal laves</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopiér antal</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiér beløb</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopiér gebyr</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopiér efter gebyr</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopiér byte</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopiér prioritet</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopiér lavt output</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopiér byttepenge</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Værktøjet til opdeling i blokke virker ikke med flere adresser. Prøv igen.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Værktøjet til opdeling i blokke kan højst lave %1 blokke af dette beløb. Prøv igen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; i %4 blokke på %5 hver til %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; til %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Bekræft afsendelse af mønter</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Er du sikker på, at du vil sende %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> og </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Beløbet, der skal betales, skal være større end 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Modtagerens adresse er ugyldig, kontrollér den igen.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Beløbet overstiger din saldo.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Summen overstiger din saldo, når transaktionsgebyret på %1 regnes med.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Dobbelt adresse: du kan kun sende til hver adresse én gang pr. afsendelse.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Fejl: oprettelse af transaktionen mislykkedes.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Fejl: transaktionen blev afvist. Det kan ske, hvis nogle af mønterne i tegnebogen allerede er brugt, for eksempel hvis du har brugt en kopi af wallet.dat, og mønterne blev brugt i kopien, men ikke er markeret som brugt her.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Du kan ikke bruge en egen byttepengeadresse og returnere byttepenge på samme tid. Prøv igen.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>ADVARSEL: ugyldig mosVantrel-adresse</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(intet mærkat)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>ADVARSEL: ukendt byttepengeadresse</translation>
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
        <translation>Betal &amp;til:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adressen, som betalingen skal sendes til (f.eks. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Vælg adresse fra adressebogen</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Indsæt adresse fra udklipsholderen</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Fjern denne modtager</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>Mær&amp;kat:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Indtast et mærkat til denne adresse for at tilføje den til adressebogen</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Beløb:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Indtast en mosVantrel-adresse (f.eks. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Underskrifter - Underskriv / verificér en besked</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Underskriv besked</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Du kan underskrive beskeder med dine adresser for at bevise, at du ejer dem. Pas på ikke at underskrive noget vagt, for phishing-angreb kan forsøge at narre dig til at underskrive din identitet over til dem. Underskriv kun fuldt detaljerede erklæringer, som du er enig i.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adressen, som beskeden skal underskrives med (f.eks. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Indtast en mosVantrel-adresse (f.eks. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Vælg en adresse fra adressebogen</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Indsæt adresse fra udklipsholderen</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Skriv den besked, du vil underskrive, her</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Klik på &quot;Underskriv besked&quot; for at lave underskriften</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Kopiér den aktuelle underskrift til systemets udklipsholder</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Underskriv beskeden for at bevise, at du ejer denne mosVantrel-adresse</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Nulstil alle felter til underskrift</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Ryd alle</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verificér besked</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Indtast den underskrivende adresse, beskeden (kopiér linjeskift, mellemrum, tabulatorer osv. nøjagtigt) og underskriften nedenfor for at verificere beskeden. Læs ikke mere ind i underskriften, end hvad der står i selve den underskrevne besked, så du ikke bliver narret af et mellemmandsangreb.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adressen, som beskeden blev underskrevet med (f.eks. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Indtast mosVantrel-underskrift</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Verificér beskeden for at sikre, at den blev underskrevet med den angivne mosVantrel-adresse</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Nulstil alle felter til verificering</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Den indtastede adresse er ugyldig.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Kontrollér adressen, og prøv igen.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Den indtastede adresse hører ikke til en nøgle.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Oplåsning af tegnebogen blev annulleret.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Den private nøgle til den indtastede adresse er ikke tilgængelig.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Underskrift af beskeden mislykkedes.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Beskeden er underskrevet.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Underskriften kunne ikke afkodes.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Kontrollér underskriften, og prøv igen.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Underskriften passer ikke til beskedens sammendrag.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Verificering af beskeden mislykkedes.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Beskeden er verificeret.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Åben indtil %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Åben i %n blok</numerusform>
            <numerusform>Åben i %n blokke</numerusform>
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
        <translation>%1/ubekræftet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, er endnu ikke udsendt</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, udsendt gennem %n knude</numerusform>
            <numerusform>, udsendt gennem %n knuder</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kilde</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Lavet</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ukendt</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>egen adresse</translation>
    </message>
    <message>
        <source>label</source>
        <translation>mærkat</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kredit</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>modnes om %n blok mere</numerusform>
            <numerusform>modnes om %n blokke mere</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>ikke accepteret</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debet</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Transaktionsgebyr</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Nettobeløb</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Besked</translation>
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
        <translation>Lavede mønter skal modnes i %1 blokke, før de kan bruges. Da du lavede denne blok, blev den udsendt til netværket for at blive føjet til blokkæden. Hvis den ikke kommer med i kæden, ændres dens status til &quot;ikke accepteret&quot;, og den kan ikke bruges. Det kan af og til ske, hvis en anden knude laver en blok få sekunder efter din.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Fejlsøgningsinformation</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaktion</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløb</translation>
    </message>
    <message>
        <source>true</source>
        <translation>sand</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falsk</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n bekræftelse</numerusform>
            <numerusform>%n bekræftelser</numerusform>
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
        <translation>Dette panel viser en detaljeret beskrivelse af transaktionen</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløb</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Åben indtil %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Åben i %n blok mere</numerusform>
            <numerusform>Åben i %n blokke mere</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Ubekræftet</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>I konflikt</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Denne blok blev ikke modtaget af nogen anden knude og vil sandsynligvis ikke blive accepteret!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Lavet, men ikke accepteret</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Udvundet</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Sendt til</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Modtaget med</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Modtaget fra</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Betaling til dig selv</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(-)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Transaktionsstatus. Hold musen over dette felt for at se antallet af bekræftelser.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Dato og tid, hvor transaktionen blev modtaget.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Type af transaktion.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Transaktionens destinationsadresse.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Beløb trukket fra eller lagt til saldoen.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Bekræftet (%n bekræftelse)</numerusform>
            <numerusform>Bekræftet (%n bekræftelser)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Umoden (%n bekræftelse, tilgængelig efter %1)</numerusform>
            <numerusform>Umoden (%n bekræftelser, tilgængelig efter %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Bekræftes (%n af %1 anbefalede bekræftelser)</numerusform>
            <numerusform>Bekræftes (%n af %1 anbefalede bekræftelser)</numerusform>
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
        <translation>I dag</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Denne uge</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Denne måned</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Sidste måned</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>I år</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Periode...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Modtaget med</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Sendt til</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Til dig selv</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Udvundet</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Indtast adresse eller mærkat at søge efter</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Mindste beløb</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiér adresse</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopiér mærkat</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiér beløb</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopiér transaktions-ID</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Redigér mærkat</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Vis transaktionsdetaljer</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Eksportér transaktionsdata</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Kommasepareret fil (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekræftet</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Mærkat</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløb</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Fejl ved eksport</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Kunne ikke skrive til filen %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>til</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Sender...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Advarsel: kontrollér, at din computers dato og klokkeslæt er korrekte! Hvis uret går forkert, vil mosVantrel ikke fungere korrekt.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>ADVARSEL: brud på synkroniseret kontrolpunkt opdaget, men sprunget over!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Advarsel: denne version er forældet, opgradering er påkrævet!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Advarsel: lidt diskplads tilbage!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>ADVARSEL: ugyldigt kontrolpunkt fundet! De viste transaktioner er måske ikke korrekte! Du skal måske opgradere eller give udviklerne besked.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Kan ikke binde til %s på denne computer. mosVantrel kører sandsynligvis allerede.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Kan ikke binde til %s på denne computer (bind returnerede fejl %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Gennemsøger igen...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Fejl: tegnebogen er låst, kan ikke oprette transaktionen  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Fejl: tegnebogen er kun låst op til staking, kan ikke oprette transaktionen.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Fejl: denne transaktion kræver et gebyr på mindst %s på grund af beløbet, kompleksiteten eller brug af nyligt modtagne midler  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Fejl: oprettelse af transaktionen mislykkedes  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Sender...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Fejl: transaktionen blev afvist.  Det kan ske, hvis nogle af mønterne i tegnebogen allerede er brugt, for eksempel hvis du har brugt en kopi af wallet.dat, og mønterne blev brugt i kopien, men ikke er markeret som brugt her.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Ugyldigt beløb</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Utilstrækkelige midler</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Advarsel: tegnebogsfilen kunne ikke skrives om efter krypteringen; den kan stadig indeholde ukrypterede nøgler.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Advarsel: databaseloggene kunne ikke ryddes efter krypteringen; de kan stadig indeholde ukrypterede nøgler.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Alle tidligere sikkerhedskopier af tegnebogen indeholder stadig ukrypterede nøgler: tag en ny sikkerhedskopi, og slet de gamle.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Denne hjælpetekst</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Angiv konfigurationsfil (standard: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Angiv pid-fil (standard: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Angiv tegnebogsfil (i datamappen)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Størrelse på databasens cache i megabyte (standard: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Størrelse på databasens disklog i megabyte (standard: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Tidsgrænse for forbindelse i millisekunder (standard: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Forbind via en socks-proxy</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Version af socks-proxy, der skal bruges (4-5, standard: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Brug proxy til at nå skjulte tor-tjenester (standard: samme som -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Tillad DNS-opslag for -addnode, -seednode og -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Lyt efter forbindelser på &lt;port&gt; (standard: 56740 eller testnet: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Hold højst &lt;n&gt; forbindelser til andre knuder (standard: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Tilføj en knude at forbinde til, og forsøg at holde forbindelsen åben</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Forbind kun til de angivne knuder</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Forbind til en knude for at hente adresser på andre knuder, og afbryd derefter</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Angiv din egen offentlige adresse</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Forbind kun til knuder i netværket &lt;net&gt; (IPv4, IPv6 eller Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Find egen IP-adresse (standard: 1 ved lytning og uden -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Acceptér forbindelser udefra (standard: 1 uden -proxy eller -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Bind til den angivne adresse. Brug notationen [vært]:port til IPv6</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Find andre knuder via DNS-opslag (standard: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Stak dine mønter for at støtte netværket og få belønning (standard: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Synkronisér tiden med andre knuder. Slå fra, hvis systemets ur er præcist, f.eks. synkroniseret med NTP (standard: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Politik for synkroniserede kontrolpunkter (standard: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Tærskel for at afbryde knuder, der opfører sig dårligt (standard: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Antal sekunder, knuder, der opfører sig dårligt, ikke må forbinde igen (standard: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Største modtagebuffer pr. forbindelse, &lt;n&gt;*1000 byte (standard: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Største sendebuffer pr. forbindelse, &lt;n&gt;*1000 byte (standard: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Frakobl blok- og adressedatabaserne. Forlænger lukningen (standard: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Gebyr pr. KB, der lægges til de transaktioner, du sender</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Acceptér kommandoer fra kommandolinjen og JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Brug testnettet</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Skriv ekstra fejlsøgningsinformation. Indebærer alle andre -debug*-tilvalg</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Skriv ekstra fejlsøgningsinformation for netværket</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Sæt et tidsstempel foran fejlsøgningsoutput</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Formindsk filen debug.log, når klienten starter (standard: 1 uden -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Send sporings-/fejlsøgningsinformation til konsollen i stedet for til debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Brugernavn til JSON-RPC-forbindelser</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Adgangskode til JSON-RPC-forbindelser</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Tillad JSON-RPC-forbindelser fra den angivne IP-adresse</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Send kommandoer til knuden, der kører på &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Kør kommando, når den bedste blok ændres (%s i cmd erstattes med blokkens hash)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Kør kommando, når en transaktion i tegnebogen ændres (%s i cmd erstattes med TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Kræv bekræftelser for byttepenge (standard: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Kræv, at transaktionsscripts bruger kanoniske PUSH-operatorer (standard: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Kør kommando, når en relevant advarsel modtages (%s i cmd erstattes med beskeden)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Opgradér tegnebogen til det nyeste format</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Sæt størrelsen på nøglepuljen til &lt;n&gt; (standard: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Gennemsøg blokkæden igen efter manglende transaktioner i tegnebogen</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Forsøg at gendanne private nøgler fra en beskadiget wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Hvor mange blokke der kontrolleres ved opstart (standard: 2500, 0 = alle)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Hvor grundig blokverificeringen er (0-6, standard: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importerer blokke fra en ekstern blk000?.dat-fil</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Mindste blokstørrelse i byte (standard: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Største størrelse for transaktioner med høj prioritet/lavt gebyr i byte (standard: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Brug OpenSSL (https) til JSON-RPC-forbindelser</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Serverens certifikatfil (standard: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Serverens private nøgle (standard: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Accepterede chifre (standard: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Tilvalg:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Tilvalg for oprettelse af blokke:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>SSL-tilvalg: (se Caldrix-wikien for vejledning i opsætning af SSL)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Ugyldigt beløb for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Advarsel: -paytxfee er sat meget højt! Det er det gebyr, du betaler, når du sender en transaktion.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Ugyldigt beløb for -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Tegnebogen %s ligger uden for datamappen %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Kan ikke låse datamappen %s.  mosVantrel kører sandsynligvis allerede.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Ugyldig port for %s: &apos;%s&apos; (tilladt er 1 til 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Kontrollerer databasens integritet...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Fejl ved initialisering af databasemiljøet %s! For at gendanne: TAG EN SIKKERHEDSKOPI AF DEN MAPPE, og fjern derefter alt i den undtagen wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Ukendt -socks-proxyversion anmodet: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Ukendt netværk angivet i -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Ugyldig -proxy-adresse: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Ugyldig -tor-adresse: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Kan ikke slå -bind-adressen op: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Kunne ikke lytte på nogen port. Brug -listen=0, hvis du vil det.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Kan ikke slå -externalip-adressen op: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Ugyldigt beløb for -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Kan ikke underskrive kontrolpunktet, forkert checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Indlæser blokindeks...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Fejl ved indlæsning af blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importerer blokkædens datafil.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Kan ikke åbne blokfilen %s til import</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Ingen blokke blev importeret fra -loadblock-filerne</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importerer blokkædens opstartsfil.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Indlæser adresser...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Fejl: kunne ikke starte knuden</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Indlæsning færdig</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Fejl ved indlæsning af wallet.dat: tegnebogen er beskadiget</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Advarsel: fejl ved læsning af wallet.dat! Alle nøgler blev læst korrekt, men transaktionsdata eller poster i adressebogen kan mangle eller være forkerte.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Fejl ved indlæsning af wallet.dat: tegnebogen kræver en nyere version af mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Tegnebogen skulle skrives om: genstart mosVantrel for at fuldføre</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Fejl ved indlæsning af wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Kan ikke nedgradere tegnebogen</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Kan ikke skrive standardadressen</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Advarsel: wallet.dat er beskadiget, data er reddet! Den oprindelige wallet.dat blev gemt som wallet.{timestamp}.bak i %s; hvis din saldo eller dine transaktioner er forkerte, bør du gendanne fra en sikkerhedskopi.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat er beskadiget, redningen mislykkedes</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Indlæser tegnebog...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Du skal angive rpcpassword=&lt;password&gt; i konfigurationsfilen:
%s
Hvis filen ikke findes, så opret den med læserettighed kun for ejeren.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>For at bruge tilvalget %s</translation>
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
        <translation>%s, du skal angive et rpcpassword i konfigurationsfilen:
 %s
Det anbefales at bruge denne tilfældige adgangskode:
rpcuser=mosVantrelrpc
rpcpassword=%s
(du behøver ikke at huske denne adgangskode)
Brugernavnet og adgangskoden MÅ IKKE være ens.
Hvis filen ikke findes, så opret den med læserettighed kun for ejeren.
Det anbefales også at angive alertnotify, så du får besked om problemer;
for eksempel: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Der opstod en fejl under opsætning af RPC-porten %u til at lytte på IPv6, falder tilbage til IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Der opstod en fejl under opsætning af RPC-porten %u til at lytte på IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Angiv datamappe (standard: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Find andre knuder via IRC (standard: 0 eller testnet: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Ignorér input med en lavere værdi end denne, når transaktioner oprettes (standard: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Lyt efter JSON-RPC-forbindelser på &lt;port&gt; (standard: 22246 eller testnet: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Største blokstørrelse i byte (standard: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Blokfilen %s er beskadiget: %s. Gendan datamappen fra en sikkerhedskopi, eller fjern blokfilerne (blk0001.dat og de følgende) sammen med blokindeksdatabasen %s, så blokkæden hentes igen.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Blokindeksdatabasen %s kan ikke bruges: %s. Gendan datamappen fra en sikkerhedskopi, eller fjern %s sammen med blokfilerne (blk0001.dat og de følgende), så blokkæden hentes igen.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Disken med datamappen %s har for lidt plads tilbage: %llu kB fri, mindst %llu kB er nødvendige. Frigør noget plads, og start mosVantrel igen.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>Den angivne rpcpassword er den samme som rpcuser, hvilket ikke er tilladt: vælg en anden.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Advarsel: %u af tegnebogens nøgler er beskadigede og kan ikke underskrive; gendan tegnebogen fra en sikkerhedskopi.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Tegnebogsfilen %s er et link til %s, som ikke findes. Der oprettes ikke en ny tegnebog i stedet: gendan det, som linket peger på, eller fjern linket for at starte en ny tegnebog.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Kan ikke læse og skrive tegnebogsfilen %s: %s</translation>
    </message>
</context>
</TS>
