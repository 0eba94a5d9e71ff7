<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>Om mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; versjon&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 Utviklerne av mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Dette er eksperimentell programvare.

Distribuert under MIT-programvarelisensen, se den medfølgende filen COPYING.

Dette produktet inneholder programvare utviklet av OpenSSL-prosjektet for bruk i OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Adressebok</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Dette er mosVantrel-adressene dine for å motta betalinger. Du kan gi hver avsender en egen adresse, så du kan holde oversikt over hvem som betaler deg.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Dobbeltklikk for å redigere adressen eller merkelappen</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Opprett en ny adresse</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Ny adresse</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Kopier den valgte adressen til systemets utklippstavle</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Kopier adresse</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Vis &amp;QR-kode</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Signer en melding for å bevise at du eier en mosVantrel-adresse</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Signer &amp;melding</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Verifiser en melding for å sikre at den ble signert med en bestemt mosVantrel-adresse</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verifiser melding</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Slett den valgte adressen fra listen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Kopier merke&amp;lapp</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>R&amp;ediger</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Eksporter adresseboken</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Kommaseparert fil (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Feil ved eksport</translation>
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
        <translation>Merkelapp</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ingen merkelapp)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Passordfrase</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Skriv inn passordfrasen</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Ny passordfrase</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Gjenta ny passordfrase</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Hindrer enkle utbetalinger hvis systemkontoen er kompromittert. Gir ingen reell sikkerhet.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Bare for staking</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Skriv inn den nye passordfrasen for lommeboken.&lt;br/&gt;Bruk en passordfrase på &lt;b&gt;10 eller flere tilfeldige tegn&lt;/b&gt;, eller &lt;b&gt;åtte eller flere ord&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Krypter lommeboken</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Denne handlingen trenger passordfrasen til lommeboken for å låse den opp.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Lås opp lommeboken</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Denne handlingen trenger passordfrasen til lommeboken for å dekryptere den.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Dekrypter lommeboken</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Endre passordfrase</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Skriv inn den gamle og den nye passordfrasen for lommeboken.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Bekreft kryptering av lommeboken</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Advarsel: hvis du krypterer lommeboken og mister passordfrasen, vil du &lt;b&gt;MISTE ALLE MYNTENE DINE&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Er du sikker på at du vil kryptere lommeboken?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Krypteringen av lommeboken mislyktes</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>Passordfrasene du skrev inn, stemmer ikke overens.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Lommeboken er kryptert</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel lukkes nå for å fullføre krypteringen. Husk at kryptering av lommeboken ikke beskytter myntene dine fullt ut mot tyveri fra skadelig programvare på datamaskinen.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>VIKTIG: alle tidligere sikkerhetskopier av lommebokfilen bør erstattes med den nye, krypterte filen. Av sikkerhetshensyn blir tidligere sikkerhetskopier av den ukrypterte filen ubrukelige så snart du begynner å bruke den nye, krypterte lommeboken.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Krypteringen av lommeboken mislyktes på grunn av en intern feil. Lommeboken ble ikke kryptert.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Opplåsingen av lommeboken mislyktes</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>Passordfrasen for å dekryptere lommeboken er feil.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Dekrypteringen av lommeboken mislyktes</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Passordfrasen for lommeboken er endret.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Advarsel: Caps Lock er på!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Blokkutforsker</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Sosialt&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Prat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Utforsker&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Nettsted&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Meldinger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Oppslagstavle&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Blokkutforsker</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Gå til blokk</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Blokkhøyde:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Blokkhash:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Blokkens Merkle-rot:</translation>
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
        <translation>Blokkens vanskelighetsgrad:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Dekod transaksjon</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>Transaksjons-ID:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Utgående verdi:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Gebyrer:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Utdata:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Inndata:</translation>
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
        <translation>Lommebok</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Oversikt</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Vis en oversikt over lommeboken</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Send mynter til en mosVantrel-adresse</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Motta</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Vis listen over adresser for å motta betalinger</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transaksjoner</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Bla gjennom transaksjonshistorikken</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>&amp;Adressebok</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Rediger listen over lagrede adresser og merkelapper</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Lenker</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Utforsk lenker</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Avslutt programmet</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;Om mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Vis informasjon om mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Om &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Vis informasjon om Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Alternativer...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Endre innstillingene for mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>Vis / s&amp;kjul</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>&amp;Krypter lommeboken...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Krypter eller dekrypter lommeboken</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>Sikkerhets&amp;kopier lommeboken...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Ta sikkerhetskopi av lommeboken til et annet sted</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>Endre &amp;passordfrase...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Endre passordfrasen som brukes til å kryptere lommeboken</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>Lås &amp;opp lommeboken...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Lås opp lommeboken</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>&amp;Lås lommeboken</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Lås lommeboken</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Signer m&amp;elding...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>&amp;Verifiser melding...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>Ek&amp;sporter...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Eksporter dataene i gjeldende fane til en fil</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>&amp;Feilsøkingskonsoll</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Åpne konsollen for feilsøking og diagnostikk</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Innstillinger</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Fanelinje</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>mosVantrel-klient</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnett]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI-håndtering</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>URI-en kan ikke tolkes! Det kan skyldes en ugyldig mosVantrel-adresse eller feil i URI-parameterne.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Sikkerhetskopier lommeboken</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Lommebokdata (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Sikkerhetskopieringen mislyktes</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Det oppstod en feil under lagringen av lommebokdataene på det nye stedet.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n aktiv tilkobling til mosVantrel-nettverket</numerusform>
            <numerusform>%n aktive tilkoblinger til mosVantrel-nettverket</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Synkroniserer med nettverket...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n blokk gjenstår</numerusform>
            <numerusform>~%n blokker gjenstår</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Lastet ned %1 av %2 blokker av transaksjonshistorikken (%3% ferdig).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Lastet ned %1 blokker av transaksjonshistorikken.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Oppdatert</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Tar igjen...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Den sist mottatte blokken ble laget %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Lommeboken er &lt;b&gt;kryptert&lt;/b&gt; og for øyeblikket &lt;b&gt;ulåst&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Lommeboken er &lt;b&gt;kryptert&lt;/b&gt; og for øyeblikket &lt;b&gt;låst&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Staker.&lt;br&gt;Vekten din er %1&lt;br&gt;Nettverkets vekt er %2&lt;br&gt;Forventet tid til belønning: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Staker ikke fordi lommeboken er låst</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Staker ikke fordi lommeboken er frakoblet</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Staker ikke fordi lommeboken synkroniserer</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Staker ikke fordi du ikke har modne mynter</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Staker ikke</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Transaksjonen er større enn størrelsesgrensen. Du kan likevel sende den mot et gebyr på %1, som går til nodene som behandler transaksjonen og hjelper til med å holde nettverket i gang. Vil du betale gebyret?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Bekreft transaksjonsgebyr</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Sendt transaksjon</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Innkommende transaksjon</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Dato: %1
Beløp: %2
Type: %3
Adresse: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Det oppstod en alvorlig feil. mosVantrel kan ikke lenger fortsette trygt og avsluttes.</translation>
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
            <numerusform>for %n minutt siden</numerusform>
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
            <numerusform>for %n dager siden</numerusform>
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
            <numerusform>%n minutt</numerusform>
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
            <numerusform>%n dager</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Nettverksvarsel</translation>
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
        <translation>Antall:</translation>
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
        <translation>Beløp:</translation>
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
        <translation>Lav utdata:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nei</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Etter gebyr:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Veksel:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Merk/fjern merking av alle</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Tremodus</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Listemodus</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløp</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Bekreftelser</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekreftet</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Vekt</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Merkelapp</translation>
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
        <translation>Kopier adresse</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopier merkelapp</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopier beløp</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopier transaksjons-ID</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopier antall</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopier gebyr</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopier etter gebyr</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopier byte</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopier prioritet</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopier lav utdata</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopier veksel</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>høyest</translation>
    </message>
    <message>
        <source>high</source>
        <translation>høy</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>middels høy</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>middels</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>middels lav</translation>
    </message>
    <message>
        <source>low</source>
        <translation>lav</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>lavest</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Denne merkelappen blir rød hvis transaksjonen er større enn 10000 byte.

 Da kreves et gebyr på minst %1 per kB.

 Kan variere med +/- 1 byte per inndata.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Transaksjoner med høyere prioritet kommer lettere med i en blokk.

Denne merkelappen blir rød hvis prioriteten er lavere enn «middels».

 Da kreves et gebyr på minst %1 per kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Denne merkelappen blir rød hvis en mottaker får et beløp mindre enn %1.

 Da kreves et gebyr på minst %2. 

 Beløp under 0,546 ganger minste videresendingsgebyr vises som STØV.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Denne merkelappen blir rød hvis vekselen er mindre enn %1.

 Da kreves et gebyr på minst %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ingen merkelapp)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(veksel)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>veksel fra %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Rediger adresse</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Merkelapp</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Merkelappen som hører til denne oppføringen i adresseboken</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresse</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Adressen som hører til denne oppføringen i adresseboken. Den kan bare endres for sendeadresser.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Ny mottaksadresse</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Ny sendeadresse</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Rediger mottaksadresse</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Rediger sendeadresse</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Den oppgitte adressen «%1» er ikke en gyldig mosVantrel-adresse.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Den oppgitte adressen «%1» finnes allerede i adresseboken.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Kunne ikke låse opp lommeboken.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Det lyktes ikke å lage en ny nøkkel.</translation>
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
        <translation>versjon</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Bruk:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>kommandolinjevalg</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Valg for brukergrensesnittet</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Velg språk, for eksempel «de_DE» (standard: systemets språk)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Start minimert</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Vis velkomstbildet ved oppstart (standard: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Alternativer</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Hoved</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Valgfritt transaksjonsgebyr per kB som bidrar til at transaksjonene dine behandles raskt. De fleste transaksjoner er 1 kB. Et gebyr på 5.00 anbefales.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Betal transaksjons&amp;gebyr</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Det reserverte beløpet deltar ikke i staking og kan derfor brukes når som helst.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Start mosVantrel automatisk etter innlogging i systemet.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>&amp;Start mosVantrel ved innlogging</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Koble fra blokk- og adressedatabasene ved avslutning. Da kan de flyttes til en annen datamappe, men avslutningen går saktere. Lommeboken kobles alltid fra.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>&amp;Koble fra databaser ved avslutning</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Nettverk</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Åpne mosVantrel-klientens port i ruteren automatisk. Dette virker bare hvis ruteren støtter UPnP og det er slått på.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Tilordne port med &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Koble til mosVantrel-nettverket via en SOCKS-proxy (f.eks. ved tilkobling gjennom Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>Koble til via SO&amp;CKS-proxy:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>Proxy-I&amp;P:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>IP-adressen til proxyen (f.eks. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Po&amp;rt:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Porten til proxyen (f.eks. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS-v&amp;ersjon:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>SOCKS-versjonen til proxyen (f.eks. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Vindu</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Vis bare et ikon i systemstatusfeltet etter at vinduet er minimert.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimer til systemstatusfeltet i stedet for oppgavelinjen</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Minimer i stedet for å avslutte programmet når vinduet lukkes. Når dette er slått på, avsluttes programmet bare ved å velge Avslutt i menyen.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Minimer ved &amp;lukking</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>V&amp;isning</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Språk for brukergrensesnittet:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Her kan du velge språket for brukergrensesnittet. Innstillingen trer i kraft når mosVantrel startes på nytt.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Enhet å vise beløp i:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Velg standard underenhet som vises i grensesnittet og når du sender mynter.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Om mosVantrel-adresser skal vises i transaksjonslisten eller ikke.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Vis a&amp;dresser i transaksjonslisten</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Om funksjoner for myntkontroll skal vises eller ikke.</translation>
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
        <translation>&amp;Bruk</translation>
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
        <translation>Innstillingen trer i kraft når mosVantrel startes på nytt.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Den oppgitte proxyadressen er ugyldig.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Vis funksjoner for &amp;myntkontroll</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>Informasjonen som vises kan være utdatert. Lommeboken synkroniseres automatisk med mosVantrel-nettverket når en tilkobling er opprettet, men det er ikke ferdig ennå.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Totalt:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Den nåværende totale saldoen din</translation>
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
        <translation>Summen av mynter i stake som ennå ikke regnes med i den nåværende saldoen</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Venter:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Summen av transaksjoner som ennå ikke er bekreftet og ennå ikke regnes med i den nåværende saldoen</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Tilgjengelig:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Den nåværende disponible saldoen din</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Umoden:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Utvunnet saldo som ennå ikke er moden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nylige transaksjoner&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>ikke synkronisert</translation>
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
        <translation>mosVantrel - Feilsøkingsvindu</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informasjon</translation>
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
        <translation>I/T</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Klientversjon</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>OpenSSL-versjon i bruk</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Byggedato</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Oppstartstidspunkt</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Antall tilkoblinger</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>På testnettet</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Blokkjede</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Nåværende antall blokker</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Anslått totalt antall blokker</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Tidspunkt for siste blokk</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Feilsøkingslogg</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Åpne feilsøkingsloggen til mosVantrel fra den gjeldende datamappen. Det kan ta noen sekunder for store loggfiler.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Å&amp;pne</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Kommandolinjevalg</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Vis hjelpeteksten til mosVantrel-Qt med en liste over kommandolinjevalgene til mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konsoll</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Tøm konsollen</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Velkommen til RPC-konsollen til mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Bruk pil opp og pil ned for å bla i historikken, og &lt;b&gt;Ctrl-L&lt;/b&gt; for å tømme skjermen.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Skriv &lt;b&gt;help&lt;/b&gt; for en oversikt over tilgjengelige kommandoer.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Tolkningsfeil: &apos; eller &quot; uten motstykke</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Send mynter</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Funksjoner for myntkontroll</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Inndata...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Valgt automatisk</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Ikke nok midler!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Antall:</translation>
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
        <translation>Beløp:</translation>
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
        <translation>middels</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Gebyr:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Lav utdata:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nei</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Etter gebyr:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Veksel</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Returner veksel</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Egendefinert vekseladresse</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Del opp i blokker</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Antall blokker som skal lages:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Blokkstørrelse:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Send til flere mottakere samtidig</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Legg til &amp;mottaker</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Fjern alle transaksjonsfeltene</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Fjern alle</translation>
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
        <translation>Bekreft sendingen</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>S&amp;end</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Skriv inn en mosVantrel-adresse (f.eks. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Antall blokker som skal lages</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopier antall</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopier beløp</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopier gebyr</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopier etter gebyr</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopier byte</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopier prioritet</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopier lav utdata</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopier veksel</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Verktøyet for å dele opp i blokker virker ikke med flere adresser. Prøv igjen.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Verktøyet for å dele opp i blokker kan lage høyst %1 blokker av dette beløpet. Prøv igjen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; i %4 blokker på %5 hver til %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; til %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Bekreft sending av mynter</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Er du sikker på at du vil sende %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> og </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Beløpet som skal betales, må være større enn 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Mottakeradressen er ikke gyldig, kontroller den på nytt.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Beløpet er større enn saldoen din.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Summen er større enn saldoen din når transaksjonsgebyret på %1 regnes med.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Duplisert adresse: du kan bare sende til hver adresse én gang per sending.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Feil: det lyktes ikke å lage transaksjonen.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Feil: transaksjonen ble avvist. Dette kan skje hvis noen av myntene i lommeboken allerede er brukt, for eksempel hvis du har brukt en kopi av wallet.dat og myntene ble brukt i kopien, men ikke er merket som brukt her.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Du kan ikke bruke en egendefinert vekseladresse og returnere veksel samtidig. Prøv igjen.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>ADVARSEL: ugyldig mosVantrel-adresse</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ingen merkelapp)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>ADVARSEL: ukjent vekseladresse</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>Betal &amp;til:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adressen betalingen skal sendes til (f.eks. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Velg adresse fra adresseboken</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Lim inn adresse fra utklippstavlen</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Fjern denne mottakeren</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>Merke&amp;lapp:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Skriv inn en merkelapp for denne adressen for å legge den til i adresseboken</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Beløp:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Skriv inn en mosVantrel-adresse (f.eks. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Signaturer - Signer / verifiser en melding</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Signer melding</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Du kan signere meldinger med adressene dine for å bevise at du eier dem. Pass på at du ikke signerer noe vagt, for nettfiskeangrep kan prøve å lure deg til å signere over identiteten din til dem. Signer bare fullstendig detaljerte erklæringer du er enig i.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adressen meldingen skal signeres med (f.eks. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Skriv inn en mosVantrel-adresse (f.eks. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Velg en adresse fra adresseboken</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Lim inn adresse fra utklippstavlen</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Skriv inn meldingen du vil signere her</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Klikk på «Signer melding» for å lage signaturen</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Kopier den gjeldende signaturen til systemets utklippstavle</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Signer meldingen for å bevise at du eier denne mosVantrel-adressen</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Tilbakestill alle feltene for signering</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Fjern alle</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verifiser melding</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Skriv inn den signerende adressen, meldingen (kopier linjeskift, mellomrom, tabulatorer osv. nøyaktig) og signaturen nedenfor for å verifisere meldingen. Ikke les mer inn i signaturen enn det som står i selve den signerte meldingen, så du ikke blir lurt av et mellommannsangrep.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adressen meldingen ble signert med (f.eks. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Skriv inn mosVantrel-signaturen</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Verifiser meldingen for å sikre at den ble signert med den oppgitte mosVantrel-adressen</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Tilbakestill alle feltene for verifisering</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Den oppgitte adressen er ugyldig.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Kontroller adressen og prøv igjen.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Den oppgitte adressen hører ikke til noen nøkkel.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Opplåsingen av lommeboken ble avbrutt.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Den private nøkkelen for den oppgitte adressen er ikke tilgjengelig.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Signeringen av meldingen mislyktes.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Meldingen er signert.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Signaturen kunne ikke dekodes.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Kontroller signaturen og prøv igjen.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Signaturen samsvarer ikke med meldingens sammendrag.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Verifiseringen av meldingen mislyktes.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Meldingen er verifisert.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Åpen til %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Åpen i %n blokk</numerusform>
            <numerusform>Åpen i %n blokker</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>i konflikt</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/frakoblet</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/ubekreftet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, er ennå ikke kringkastet</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, kringkastet gjennom %n node</numerusform>
            <numerusform>, kringkastet gjennom %n noder</numerusform>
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
        <translation>Laget</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ukjent</translation>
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
        <translation>merkelapp</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kreditt</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>modnes om %n blokk til</numerusform>
            <numerusform>modnes om %n blokker til</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>ikke godtatt</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debet</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Transaksjonsgebyr</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Nettobeløp</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaksjons-ID</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Mynter som lages, må modnes i %1 blokker før de kan brukes. Da du laget denne blokken, ble den kringkastet til nettverket for å legges til i blokkjeden. Hvis den ikke kommer med i kjeden, endres statusen til «ikke godtatt», og den kan ikke brukes. Dette kan av og til skje hvis en annen node lager en blokk noen sekunder etter din.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Feilsøkingsinformasjon</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaksjon</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Inndata</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløp</translation>
    </message>
    <message>
        <source>true</source>
        <translation>sann</translation>
    </message>
    <message>
        <source>false</source>
        <translation>usann</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n bekreftelse</numerusform>
            <numerusform>%n bekreftelser</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Transaksjonsdetaljer</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Dette panelet viser en detaljert beskrivelse av transaksjonen</translation>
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
        <translation>Beløp</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Åpen til %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Åpen i %n blokk til</numerusform>
            <numerusform>Åpen i %n blokker til</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Ubekreftet</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>I konflikt</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Denne blokken ble ikke mottatt av noen annen node og blir sannsynligvis ikke godtatt!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Laget, men ikke godtatt</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Utvunnet</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Sendt til</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Mottatt med</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Mottatt fra</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Betaling til deg selv</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(i/t)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Transaksjonsstatus. Hold musepekeren over dette feltet for å se antall bekreftelser.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Dato og tid da transaksjonen ble mottatt.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Type transaksjon.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Transaksjonens måladresse.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Beløp trukket fra eller lagt til saldoen.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Bekreftet (%n bekreftelse)</numerusform>
            <numerusform>Bekreftet (%n bekreftelser)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Umoden (%n bekreftelse, tilgjengelig etter %1)</numerusform>
            <numerusform>Umoden (%n bekreftelser, tilgjengelig etter %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Bekreftes (%n av %1 anbefalte bekreftelser)</numerusform>
            <numerusform>Bekreftes (%n av %1 anbefalte bekreftelser)</numerusform>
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
        <translation>Denne uken</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Denne måneden</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Forrige måned</translation>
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
        <translation>Mottatt med</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Sendt til</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Til deg selv</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Utvunnet</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Skriv inn adresse eller merkelapp å søke etter</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Minste beløp</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopier adresse</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopier merkelapp</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopier beløp</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopier transaksjons-ID</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Rediger merkelapp</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Vis transaksjonsdetaljer</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Eksporter transaksjonsdata</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Kommaseparert fil (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekreftet</translation>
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
        <translation>Merkelapp</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløp</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Feil ved eksport</translation>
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
        <translation>Advarsel: kontroller at datoen og klokkeslettet på datamaskinen er riktige! Hvis klokken går feil, vil ikke mosVantrel fungere som det skal.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>ADVARSEL: brudd på synkronisert kontrollpunkt oppdaget, men hoppet over!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Advarsel: denne versjonen er utdatert, oppgradering kreves!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Advarsel: lite diskplass!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>ADVARSEL: ugyldig kontrollpunkt funnet! Transaksjonene som vises, kan være feil! Du må kanskje oppgradere eller varsle utviklerne.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Kan ikke binde til %s på denne datamaskinen. mosVantrel kjører sannsynligvis allerede.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Kan ikke binde til %s på denne datamaskinen (bind returnerte feil %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Søker gjennom på nytt...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Feil: lommeboken er låst, kan ikke lage transaksjonen  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Feil: lommeboken er bare låst opp for staking, kan ikke lage transaksjonen.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Feil: denne transaksjonen krever et gebyr på minst %s på grunn av beløpet, kompleksiteten eller bruk av nylig mottatte midler  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Feil: det lyktes ikke å lage transaksjonen  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Sender...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Feil: transaksjonen ble avvist.  Dette kan skje hvis noen av myntene i lommeboken allerede er brukt, for eksempel hvis du har brukt en kopi av wallet.dat og myntene ble brukt i kopien, men ikke er merket som brukt her.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Ugyldig beløp</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Ikke nok midler</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Advarsel: lommebokfilen kunne ikke skrives på nytt etter krypteringen; den kan fortsatt inneholde ukrypterte nøkler.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Advarsel: databaseloggene kunne ikke tømmes etter krypteringen; de kan fortsatt inneholde ukrypterte nøkler.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Alle tidligere sikkerhetskopier av lommeboken inneholder fortsatt ukrypterte nøkler: ta en ny sikkerhetskopi og slett de gamle.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Denne hjelpeteksten</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Angi konfigurasjonsfil (standard: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Angi pid-fil (standard: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Angi lommebokfil (i datamappen)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Størrelse på databasehurtigbufferen i megabyte (standard: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Størrelse på databasens disklogg i megabyte (standard: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Tidsavbrudd for tilkobling i millisekunder (standard: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Koble til via en socks-proxy</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Versjon av socks-proxy som skal brukes (4-5, standard: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Bruk proxy for å nå skjulte tor-tjenester (standard: samme som -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Tillat DNS-oppslag for -addnode, -seednode og -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Lytt etter tilkoblinger på &lt;port&gt; (standard: 56740 eller testnett: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Hold høyst &lt;n&gt; tilkoblinger til andre noder (standard: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Legg til en node å koble til og prøv å holde tilkoblingen åpen</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Koble bare til de angitte nodene</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Koble til en node for å hente adresser til andre noder, og koble så fra</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Angi din egen offentlige adresse</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Koble bare til noder i nettverket &lt;net&gt; (IPv4, IPv6 eller Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Finn egen IP-adresse (standard: 1 ved lytting og uten -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Godta tilkoblinger utenfra (standard: 1 uten -proxy eller -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Bind til den angitte adressen. Bruk notasjonen [vert]:port for IPv6</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Finn andre noder via DNS-oppslag (standard: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Stak myntene dine for å støtte nettverket og få belønning (standard: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Synkroniser tiden med andre noder. Slå av hvis systemklokken er nøyaktig, f.eks. synkronisert med NTP (standard: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Regel for synkroniserte kontrollpunkter (standard: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Terskel for å koble fra noder som oppfører seg dårlig (standard: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Antall sekunder noder som oppfører seg dårlig, hindres i å koble til igjen (standard: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Største mottaksbuffer per tilkobling, &lt;n&gt;*1000 byte (standard: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Største sendebuffer per tilkobling, &lt;n&gt;*1000 byte (standard: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Koble fra blokk- og adressedatabasene. Gjør avslutningen lengre (standard: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Gebyr per KB som legges til transaksjonene du sender</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Godta kommandoer fra kommandolinjen og JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Bruk testnettet</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Skriv ut ekstra feilsøkingsinformasjon. Innebærer alle andre -debug*-valg</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Skriv ut ekstra feilsøkingsinformasjon for nettverket</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Sett et tidsstempel foran feilsøkingsutdata</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Krymp filen debug.log når klienten starter (standard: 1 uten -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Send sporings-/feilsøkingsinformasjon til konsollen i stedet for til debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Brukernavn for JSON-RPC-tilkoblinger</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Passord for JSON-RPC-tilkoblinger</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Tillat JSON-RPC-tilkoblinger fra den angitte IP-adressen</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Send kommandoer til noden som kjører på &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Kjør kommando når den beste blokken endres (%s i cmd erstattes med blokkens hash)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Kjør kommando når en lommeboktransaksjon endres (%s i cmd erstattes med TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Krev bekreftelser for veksel (standard: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Krev at transaksjonsskript bruker kanoniske PUSH-operatorer (standard: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Kjør kommando når et relevant varsel mottas (%s i cmd erstattes med meldingen)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Oppgrader lommeboken til det nyeste formatet</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Sett størrelsen på nøkkelbeholdningen til &lt;n&gt; (standard: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Søk gjennom blokkjeden på nytt etter manglende lommeboktransaksjoner</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Prøv å gjenopprette private nøkler fra en skadet wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Hvor mange blokker som kontrolleres ved oppstart (standard: 2500, 0 = alle)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Hvor grundig blokkverifiseringen er (0-6, standard: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importerer blokker fra en ekstern blk000?.dat-fil</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Minste blokkstørrelse i byte (standard: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Største størrelse for transaksjoner med høy prioritet/lavt gebyr i byte (standard: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Bruk OpenSSL (https) for JSON-RPC-tilkoblinger</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Serverens sertifikatfil (standard: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Serverens private nøkkel (standard: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Godtatte chiffer (standard: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valg:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Valg for å lage blokker:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>SSL-valg: (se Caldrix-wikien for veiledning i å sette opp SSL)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Ugyldig beløp for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Advarsel: -paytxfee er satt svært høyt! Dette er gebyret du betaler når du sender en transaksjon.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Ugyldig beløp for -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Lommeboken %s ligger utenfor datamappen %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Kan ikke låse datamappen %s.  mosVantrel kjører sannsynligvis allerede.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Ugyldig port for %s: &apos;%s&apos; (tillatt er 1 til 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Kontrollerer databasens integritet...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Feil ved initialisering av databasemiljøet %s! For å gjenopprette: TA SIKKERHETSKOPI AV DEN MAPPEN, og fjern deretter alt i den unntatt wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Ukjent -socks-proxyversjon forespurt: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Ukjent nettverk angitt i -onlynet: &apos;%s&apos;</translation>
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
        <translation>Kan ikke slå opp -bind-adressen: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Kunne ikke lytte på noen port. Bruk -listen=0 hvis du vil det.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Kan ikke slå opp -externalip-adressen: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Ugyldig beløp for -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Kan ikke signere kontrollpunktet, feil checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Laster inn blokkindeksen...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Feil ved innlasting av blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importerer datafil for blokkjeden.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Kan ikke åpne blokkfilen %s for import</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Ingen blokker ble importert fra -loadblock-filene</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importerer oppstartsfil for blokkjeden.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Laster inn adresser...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Feil: kunne ikke starte noden</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Innlasting fullført</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Feil ved innlasting av wallet.dat: lommeboken er skadet</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Advarsel: feil ved lesing av wallet.dat! Alle nøklene ble lest riktig, men transaksjonsdata eller oppføringer i adresseboken kan mangle eller være feil.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Feil ved innlasting av wallet.dat: lommeboken krever en nyere versjon av mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Lommeboken måtte skrives på nytt: start mosVantrel på nytt for å fullføre</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Feil ved innlasting av wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Kan ikke nedgradere lommeboken</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Kan ikke skrive standardadressen</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Advarsel: wallet.dat er skadet, data er reddet! Den opprinnelige wallet.dat ble lagret som wallet.{timestamp}.bak i %s; hvis saldoen eller transaksjonene dine er feil, bør du gjenopprette fra en sikkerhetskopi.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat er skadet, redningen mislyktes</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Laster inn lommeboken...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Du må angi rpcpassword=&lt;password&gt; i konfigurasjonsfilen:
%s
Hvis filen ikke finnes, opprett den med lesetilgang bare for eieren.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>For å bruke valget %s</translation>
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
        <translation>%s, du må angi et rpcpassword i konfigurasjonsfilen:
 %s
Det anbefales å bruke dette tilfeldige passordet:
rpcuser=mosVantrelrpc
rpcpassword=%s
(du trenger ikke huske dette passordet)
Brukernavnet og passordet MÅ IKKE være like.
Hvis filen ikke finnes, opprett den med lesetilgang bare for eieren.
Det anbefales også å angi alertnotify, så du blir varslet om problemer;
for eksempel: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Det oppstod en feil under oppsettet av RPC-porten %u for lytting på IPv6, faller tilbake til IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Det oppstod en feil under oppsettet av RPC-porten %u for lytting på IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Angi datamappe (standard: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Finn andre noder via IRC (standard: 0 eller testnett: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Ignorer inndata med lavere verdi enn dette når transaksjoner lages (standard: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Lytt etter JSON-RPC-tilkoblinger på &lt;port&gt; (standard: 22246 eller testnett: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Største blokkstørrelse i byte (standard: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Blokkfilen %s er skadet: %s. Gjenopprett datamappen fra en sikkerhetskopi, eller fjern blokkfilene (blk0001.dat og de påfølgende) sammen med blokkindeksdatabasen %s, slik at blokkjeden lastes ned på nytt.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Blokkindeksdatabasen %s kan ikke brukes: %s. Gjenopprett datamappen fra en sikkerhetskopi, eller fjern %s sammen med blokkfilene (blk0001.dat og de påfølgende), slik at blokkjeden lastes ned på nytt.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Disken med datakatalogen %s har for lite plass igjen: %llu kB ledig, minst %llu kB trengs. Frigjør litt plass og start mosVantrel på nytt.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>Oppgitt rpcpassword er det samme som rpcuser, og det er ikke tillatt: velg et annet.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Advarsel: %u av lommebokens nøkler er skadet og kan ikke signere; gjenopprett lommeboken fra en sikkerhetskopi.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Lommebokfilen %s er en lenke til %s, som ikke finnes. Det opprettes ingen ny lommebok i stedet: gjenopprett det lenken peker på, eller fjern lenken for å starte en ny lommebok.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Kan ikke lese og skrive lommebokfilen %s: %s</translation>
    </message>
</context>
</TS>
