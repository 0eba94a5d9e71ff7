<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>Tietoja mosVantrel-ohjelmasta</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; -versio&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 mosVantrel-kehittäjät</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Tämä on kokeellinen ohjelmisto.

Levitetään MIT-ohjelmistolisenssillä, katso oheinen tiedosto COPYING.

Tämä tuote sisältää OpenSSL-projektin kehittämää ohjelmistoa OpenSSL Toolkitin käyttöön.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Osoitekirja</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Nämä ovat mosVantrel-osoitteesi maksujen vastaanottamiseen. Voit antaa jokaiselle lähettäjälle eri osoitteen, jotta tiedät, kuka sinulle maksaa.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Muokkaa osoitetta tai nimikettä kaksoisnapsauttamalla</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Luo uusi osoite</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Uusi osoite</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Kopioi valittu osoite järjestelmän leikepöydälle</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Kopioi osoite</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Näytä &amp;QR-koodi</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Allekirjoita viesti todistaaksesi, että omistat mosVantrel-osoitteen</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>&amp;Allekirjoita viesti</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Varmenna viesti varmistaaksesi, että se on allekirjoitettu tietyllä mosVantrel-osoitteella</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Varmenna viesti</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Poista valittu osoite luettelosta</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Kopioi &amp;nimike</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Vie osoitekirjan tiedot</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Pilkuin eroteltu tiedosto (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Virhe vietäessä</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Tiedostoon %1 ei voitu kirjoittaa.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Nimike</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ei nimikettä)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Tunnuslause</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Anna tunnuslause</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Uusi tunnuslause</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Toista uusi tunnuslause</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Estää yksinkertaiset maksut, jos käyttöjärjestelmän tili on vaarantunut. Ei tarjoa todellista suojaa.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Vain panostusta varten</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Anna lompakolle uusi tunnuslause.&lt;br/&gt;Käytä tunnuslausetta, jossa on &lt;b&gt;vähintään 10 satunnaista merkkiä&lt;/b&gt; tai &lt;b&gt;vähintään kahdeksan sanaa&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Salaa lompakko</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Tämä toiminto tarvitsee lompakon tunnuslauseen lompakon lukituksen avaamiseen.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Avaa lompakon lukitus</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Tämä toiminto tarvitsee lompakon tunnuslauseen lompakon salauksen purkamiseen.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Pura lompakon salaus</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Vaihda tunnuslause</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Anna lompakon vanha ja uusi tunnuslause.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Vahvista lompakon salaus</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Varoitus: jos salaat lompakkosi ja unohdat tunnuslauseen, &lt;b&gt;MENETÄT KAIKKI KOLIKKOSI&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Haluatko varmasti salata lompakkosi?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Lompakon salaus epäonnistui</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>Annetut tunnuslauseet eivät täsmää.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Lompakko salattu</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel sulkeutuu nyt salauksen viimeistelemiseksi. Muista, ettei lompakon salaus voi täysin suojata kolikoitasi varkaudelta, jos tietokoneesi saastuu haittaohjelmalla.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>TÄRKEÄÄ: kaikki aiemmin tekemäsi lompakkotiedoston varmuuskopiot tulee korvata uudella, salatulla lompakkotiedostolla. Turvallisuussyistä salaamattoman lompakkotiedoston aiemmat varmuuskopiot muuttuvat käyttökelvottomiksi heti, kun alat käyttää uutta, salattua lompakkoa.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Lompakon salaus epäonnistui sisäisen virheen vuoksi. Lompakkoasi ei salattu.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Lompakon lukituksen avaaminen epäonnistui</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>Lompakon salauksen purkamiseen annettu tunnuslause oli väärä.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Lompakon salauksen purku epäonnistui</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Lompakon tunnuslause vaihdettiin onnistuneesti.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Varoitus: Caps Lock on päällä!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Lohkoselain</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portaali&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videot&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Foorumi&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Some&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Keskustelu&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Lohkotutkija&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Verkkosivusto&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Mikroblogi&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Pikaviestin&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Ilmoitustaulu&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blogi&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trade&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Kauppa&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Lohkotutkija</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Siirry lohkoon</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Lohkon korkeus:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Lohkon tiiviste:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Lohkon Merkle:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>Lohkon nNonce:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>Lohkon nBits:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Lohkon aikaleima:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Lohkon vaikeus:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Pura rahansiirto</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>Siirtotunnus:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Lähtevä arvo:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Maksut:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Tulosteet:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Syötteet:</translation>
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
        <translation>Lompakko</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Yleisnäkymä</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Näytä lompakon yleisnäkymä</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Lähetä</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Lähetä kolikoita mosVantrel-osoitteeseen</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Vastaanota</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Näytä maksujen vastaanotto-osoitteiden luettelo</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Rahansiirrot</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Selaa rahansiirtohistoriaa</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>Osoite&amp;kirja</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Muokkaa tallennettujen osoitteiden ja nimikkeiden luetteloa</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>L&amp;inkit</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Tutki linkkejä</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Lopeta sovellus</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;Tietoja mosVantrel-ohjelmasta</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Näytä tietoja mosVantrel-ohjelmasta</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Tietoja &amp;Qt:sta</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Näytä tietoja Qt:sta</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>V&amp;alinnat...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Muuta mosVantrel-ohjelman asetuksia</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Näytä / piilota</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>&amp;Salaa lompakko...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Salaa lompakko tai pura sen salaus</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>&amp;Varmuuskopioi lompakko...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Varmuuskopioi lompakko toiseen sijaintiin</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>&amp;Vaihda tunnuslause...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Vaihda lompakon salaukseen käytettävä tunnuslause</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>&amp;Poista lompakon lukitus...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Avaa lompakon lukitus</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>&amp;Lukitse lompakko</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Lukitse lompakko</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Allekirjoita v&amp;iesti...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>Var&amp;menna viesti...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>Vi&amp;e...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Vie nykyisen välilehden tiedot tiedostoon</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>Virheenjäljitys&amp;konsoli</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Avaa virheenjäljitys- ja diagnostiikkakonsoli</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Välilehtien työkalupalkki</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>mosVantrel-asiakasohjelma</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testiverkko]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI-käsittely</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>URI-osoitetta ei voitu jäsentää! Syynä voi olla virheellinen mosVantrel-osoite tai väärin muotoillut URI-parametrit.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Varmuuskopioi lompakko</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Lompakon tiedot (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Varmuuskopiointi epäonnistui</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Lompakon tietoja tallennettaessa uuteen sijaintiin tapahtui virhe.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n aktiivinen yhteys mosVantrel-verkkoon</numerusform>
            <numerusform>%n aktiivista yhteyttä mosVantrel-verkkoon</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Synkronoidaan verkon kanssa...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n lohko jäljellä</numerusform>
            <numerusform>~%n lohkoa jäljellä</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Ladattu %1/%2 lohkoa rahansiirtohistoriasta (%3 % valmis).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Ladattu %1 lohkoa rahansiirtohistoriasta.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Ajan tasalla</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Päivitetään...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Viimeisin vastaanotettu lohko luotiin %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Lompakko on &lt;b&gt;salattu&lt;/b&gt; ja tällä hetkellä &lt;b&gt;avattu&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Lompakko on &lt;b&gt;salattu&lt;/b&gt; ja tällä hetkellä &lt;b&gt;lukittu&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Panostetaan.&lt;br&gt;Painosi on %1&lt;br&gt;Verkon paino on %2&lt;br&gt;Arvioitu aika palkkion saamiseen on %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Ei panosteta, koska lompakko on lukittu</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Ei panosteta, koska lompakko ei ole verkossa</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Ei panosteta, koska lompakko synkronoituu</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Ei panosteta, koska sinulla ei ole kypsiä kolikoita</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Ei panosteta</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Tämä rahansiirto ylittää kokorajan.  Voit silti lähettää sen %1 siirtomaksulla, joka menee rahansiirtosi käsitteleville solmuille ja tukee verkkoa.  Haluatko maksaa siirtomaksun?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Vahvista siirtomaksu</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Lähetetty rahansiirto</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Saapuva rahansiirto</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Päivämäärä: %1
Määrä: %2
Tyyppi: %3
Osoite: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Tapahtui vakava virhe. mosVantrel ei voi enää jatkaa turvallisesti ja sulkeutuu.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n sekunti sitten</numerusform>
            <numerusform>%n sekuntia sitten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minuutti sitten</numerusform>
            <numerusform>%n minuuttia sitten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n tunti sitten</numerusform>
            <numerusform>%n tuntia sitten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n päivä sitten</numerusform>
            <numerusform>%n päivää sitten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunti</numerusform>
            <numerusform>%n sekuntia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuutti</numerusform>
            <numerusform>%n minuuttia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n tunti</numerusform>
            <numerusform>%n tuntia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n päivä</numerusform>
            <numerusform>%n päivää</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Verkkohälytys</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Kolikkohallinta</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Lukumäärä:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Tavut:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Määrä:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioriteetti:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Maksu:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Pieni tuloste:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ei</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Maksun jälkeen:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Vaihtoraha:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Valitse / poista kaikki</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Puunäkymä</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Luettelonäkymä</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Määrä</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Vahvistukset</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Vahvistettu</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Paino</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nimike</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteetti</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopioi osoite</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopioi nimike</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopioi määrä</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopioi siirtotunnus</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopioi lukumäärä</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopioi maksu</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopioi maksun jälkeen</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopioi tavut</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopioi prioriteetti</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopioi pieni tuloste</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopioi vaihtoraha</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>korkein</translation>
    </message>
    <message>
        <source>high</source>
        <translation>korkea</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>melko korkea</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>keskitaso</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>melko matala</translation>
    </message>
    <message>
        <source>low</source>
        <translation>matala</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>matalin</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>kyllä</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Tämä nimike muuttuu punaiseksi, jos rahansiirron koko on yli 10000 tavua.

 Tällöin vaaditaan vähintään %1 siirtomaksu kilotavua kohden.

 Voi vaihdella +/- 1 tavu syötettä kohden.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Korkeamman prioriteetin rahansiirrot pääsevät todennäköisemmin lohkoon.

Tämä nimike muuttuu punaiseksi, jos prioriteetti on pienempi kuin &quot;keskitaso&quot;.

 Tällöin vaaditaan vähintään %1 siirtomaksu kilotavua kohden.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Tämä nimike muuttuu punaiseksi, jos joku vastaanottaja saa pienemmän määrän kuin %1.

 Tällöin vaaditaan vähintään %2 siirtomaksu. 

 Määrät, jotka ovat alle 0.546 kertaa välityksen vähimmäismaksu, näytetään PÖLYNÄ.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Tämä nimike muuttuu punaiseksi, jos vaihtoraha on pienempi kuin %1.

 Tällöin vaaditaan vähintään %2 siirtomaksu.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ei nimikettä)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(vaihtoraha)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>vaihtoraha osoitteesta %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Muokkaa osoitetta</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Nimike</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Tähän osoitekirjan merkintään liitetty nimike</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Osoite</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Tähän osoitekirjan merkintään liitetty osoite. Tätä voi muuttaa vain lähetysosoitteille.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Uusi vastaanotto-osoite</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Uusi lähetysosoite</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Muokkaa vastaanotto-osoitetta</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Muokkaa lähetysosoitetta</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Annettu osoite &quot;%1&quot; ei ole kelvollinen mosVantrel-osoite.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Annettu osoite &quot;%1&quot; on jo osoitekirjassa.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Lompakon lukitusta ei voitu avata.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Uuden avaimen luonti epäonnistui.</translation>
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
        <translation>versio</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Käyttö:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>komentorivin valitsimet</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Käyttöliittymän valitsimet</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Aseta kieli, esimerkiksi &quot;de_DE&quot; (oletus: järjestelmän kieliasetus)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Käynnistä pienennettynä</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Näytä aloitusikkuna käynnistettäessä (oletus: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Valinnat</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Yleiset</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Valinnainen siirtomaksu kilotavua kohden, joka auttaa varmistamaan, että rahansiirtosi käsitellään nopeasti. Useimmat rahansiirrot ovat 1 kt. Suositeltu maksu on 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Maksa siirto&amp;maksu</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Varattu määrä ei osallistu panostukseen, joten se on käytettävissä milloin tahansa.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Varaus</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Käynnistä mosVantrel automaattisesti järjestelmään kirjautumisen jälkeen.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>Käynnistä mosVantrel &amp;sisäänkirjautumisen yhteydessä</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Irrota lohko- ja osoitetietokannat sammutettaessa. Tällöin ne voi siirtää toiseen datahakemistoon, mutta sammutus hidastuu. Lompakko irrotetaan aina.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>Irro&amp;ta tietokannat sammutettaessa</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Verkko</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Avaa mosVantrel-asiakasohjelman portti reitittimessä automaattisesti. Toimii vain, jos reititin tukee UPnP:tä ja se on käytössä.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Kartoita portti &amp;UPnP:llä</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Yhdistä mosVantrel-verkkoon SOCKS-välityspalvelimen kautta (esim. kun yhdistät Torin kautta).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>Yhdistä &amp;SOCKS-välityspalvelimen kautta:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>Pa&amp;lvelimen IP:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Välityspalvelimen IP-osoite (esim. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Po&amp;rtti:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Välityspalvelimen portti (esim. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS-v&amp;ersio:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Välityspalvelimen SOCKS-versio (esim. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ikkuna</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Näytä ikkunan pienentämisen jälkeen vain ilmoitusalueen kuvake.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>Pienennä ilmoitus&amp;alueelle tehtäväpalkin sijaan</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Pienennä sovellus sen sulkemisen sijaan, kun ikkuna suljetaan. Kun tämä valinta on käytössä, sovellus sulkeutuu vasta, kun valikosta valitaan Lopeta.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Pienennä &amp;suljettaessa</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Näyttö</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>Käyttöliittymän ki&amp;eli:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Käyttöliittymän kielen voi asettaa tässä. Asetus tulee voimaan, kun mosVantrel käynnistetään uudelleen.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>Yksikkö, jona &amp;määrät näytetään:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Valitse oletusyksikkö, jota käytetään käyttöliittymässä ja kolikoita lähetettäessä.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Näytetäänkö mosVantrel-osoitteet rahansiirtoluettelossa.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Näytä osoi&amp;tteet rahansiirtoluettelossa</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Näytetäänkö kolikkohallinnan ominaisuudet.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Käytä</translation>
    </message>
    <message>
        <source>default</source>
        <translation>oletus</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Tämä asetus tulee voimaan, kun mosVantrel käynnistetään uudelleen.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Annettu välityspalvelimen osoite on virheellinen.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Näytä kolikko&amp;hallinnan ominaisuudet</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>Näytetyt tiedot voivat olla vanhentuneita. Lompakkosi synkronoituu mosVantrel-verkon kanssa automaattisesti, kun yhteys on muodostettu, mutta synkronointi ei ole vielä valmis.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Yhteensä:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Nykyinen kokonaissaldosi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Panostettu:</translation>
    </message>
    <message>
        <source>Total of coins that was staked, and do not yet count toward the current balance</source>
        <translation>Panostettujen kolikoiden summa, jota ei vielä lasketa nykyiseen saldoon</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Odottaa:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Vahvistamattomien rahansiirtojen summa, jota ei vielä lasketa nykyiseen saldoon</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Käytettävissä:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Nykyinen käytettävissä oleva saldosi</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Kypsymätön:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Louhittu saldo, joka ei ole vielä kypsynyt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Viimeisimmät rahansiirrot&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>ei synkronoitu</translation>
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
        <translation>mosVantrel - virheenjäljitysikkuna</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Tiedot</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel-ydin</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Asiakasohjelman nimi</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Ei saatavilla</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Asiakasohjelman versio</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Käytössä oleva OpenSSL-versio</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Koontipäivä</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Käynnistysaika</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Yhteyksien määrä</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Testiverkossa</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Lohkoketju</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Nykyinen lohkojen määrä</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Arvioitu lohkojen kokonaismäärä</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Viimeisimmän lohkon aika</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Virheenjäljityksen lokitiedosto</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Avaa mosVantrel-ohjelman virheenjäljityslokitiedosto nykyisestä datahakemistosta. Suurilla lokitiedostoilla tämä voi kestää muutaman sekunnin.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Avaa</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Komentorivin valitsimet</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Näytä mosVantrel-Qt:n ohjeviesti, jossa luetellaan mosVantrel-ohjelman komentorivin valitsimet.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Näytä</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konsoli</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Tyhjennä konsoli</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Tervetuloa mosVantrel-ohjelman RPC-konsoliin.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Selaa historiaa nuolinäppäimillä ylös ja alas, ja tyhjennä näyttö painamalla &lt;b&gt;Ctrl-L&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Kirjoita &lt;b&gt;help&lt;/b&gt; nähdäksesi yleiskatsauksen käytettävissä olevista komennoista.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Jäsennysvirhe: pariton &apos; tai &quot;</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Lähetä kolikoita</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Kolikkohallinnan ominaisuudet</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Syötteet...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Valittu automaattisesti</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Riittämätön saldo!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Lukumäärä:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Tavut:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Määrä:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioriteetti:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>keskitaso</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Maksu:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Pieni tuloste:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ei</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Maksun jälkeen:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Vaihtoraha</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Palauta vaihtoraha</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Mukautettu vaihtorahaosoite</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Jaa lohko</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Luotavien lohkojen määrä:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Lohkon koko:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Lähetä usealle vastaanottajalle kerralla</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Lisää &amp;vastaanottaja</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Poista kaikki rahansiirtokentät</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Tyhjennä kaikki</translation>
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
        <translation>Vahvista lähetys</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>&amp;Lähetä</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Anna mosVantrel-osoite (esim. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Luotavien lohkojen määrä</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopioi lukumäärä</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopioi määrä</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopioi maksu</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopioi maksun jälkeen</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopioi tavut</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopioi prioriteetti</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopioi pieni tuloste</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopioi vaihtoraha</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Lohkonjakotyökalu ei toimi usean osoitteen kanssa. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Lohkonjakotyökalu voi luoda tästä määrästä enintään %1 lohkoa. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %4 lohkossa, kukin %5, vastaanottajalle %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; vastaanottajalle %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Vahvista kolikoiden lähetys</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Haluatko varmasti lähettää %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ja </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Maksettavan määrän on oltava suurempi kuin 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Vastaanottajan osoite ei ole kelvollinen, tarkista se.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Määrä ylittää saldosi.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Kokonaissumma ylittää saldosi, kun %1 siirtomaksu lisätään.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Löytyi sama osoite kahdesti. Kuhunkin osoitteeseen voi lähettää vain kerran lähetystä kohden.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Virhe: rahansiirron luonti epäonnistui.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Virhe: rahansiirto hylättiin. Näin voi käydä, jos osa lompakkosi kolikoista on jo käytetty, esimerkiksi jos käytit wallet.dat-tiedoston kopiota ja kolikot käytettiin kopiossa mutta niitä ei merkitty tässä käytetyiksi.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Mukautettua vaihtorahaosoitetta ja vaihtorahan palautusta ei voi käyttää yhtä aikaa. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>VAROITUS: virheellinen mosVantrel-osoite</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ei nimikettä)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>VAROITUS: tuntematon vaihtorahaosoite</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>&amp;Saaja:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Osoite, johon maksu lähetetään  (esim. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Valitse osoite osoitekirjasta</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Liitä osoite leikepöydältä</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Poista tämä vastaanottaja</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Nimike:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Anna osoitteelle nimike lisätäksesi sen osoitekirjaasi</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Määrä:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Anna mosVantrel-osoite (esim. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Allekirjoitukset - allekirjoita / varmenna viesti</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Allekirjoita viesti</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Voit allekirjoittaa viestejä osoitteillasi todistaaksesi, että omistat ne. Älä allekirjoita mitään epämääräistä, sillä tietojenkalasteluhyökkäykset voivat yrittää huijata sinut allekirjoittamaan henkilöllisyytesi heille. Allekirjoita vain yksityiskohtaisia lausumia, joihin olet samaa mieltä.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Osoite, jolla viesti allekirjoitetaan (esim. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Anna mosVantrel-osoite (esim. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Valitse osoite osoitekirjasta</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Liitä osoite leikepöydältä</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Kirjoita tähän viesti, jonka haluat allekirjoittaa</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Luo allekirjoitus napsauttamalla &quot;Allekirjoita viesti&quot;</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Kopioi nykyinen allekirjoitus järjestelmän leikepöydälle</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Allekirjoita viesti todistaaksesi, että omistat tämän mosVantrel-osoitteen</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Tyhjennä kaikki allekirjoituskentät</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Tyhjennä kaikki</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Varmenna viesti</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Anna alle allekirjoittava osoite, viesti (varmista, että kopioit rivinvaihdot, välilyönnit, sarkaimet yms. täsmälleen) ja allekirjoitus viestin varmentamiseksi. Varo lukemasta allekirjoituksesta enempää kuin allekirjoitetussa viestissä itsessään on, jotta vältät välikäsihyökkäyksen huijaukset.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Osoite, jolla viesti allekirjoitettiin (esim. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Anna mosVantrel-allekirjoitus</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Varmenna viesti varmistaaksesi, että se allekirjoitettiin annetulla mosVantrel-osoitteella</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Tyhjennä kaikki varmennuskentät</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Annettu osoite on virheellinen.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Tarkista osoite ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Annettu osoite ei viittaa avaimeen.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Lompakon lukituksen avaaminen peruttiin.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Annetun osoitteen yksityinen avain ei ole saatavilla.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Viestin allekirjoitus epäonnistui.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Viesti allekirjoitettu.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Allekirjoitusta ei voitu purkaa.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Tarkista allekirjoitus ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Allekirjoitus ei vastannut viestin tiivistettä.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Viestin varmennus epäonnistui.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Viesti varmennettu.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Avoinna %1 asti</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Avoinna %n lohkon ajan</numerusform>
            <numerusform>Avoinna %n lohkon ajan</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>ristiriidassa</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/ei verkossa</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/vahvistamaton</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, ei ole vielä lähetetty onnistuneesti</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, lähetetty %n solmun kautta</numerusform>
            <numerusform>, lähetetty %n solmun kautta</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Luotu</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Lähettäjä</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>tuntematon</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vastaanottaja</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>oma osoite</translation>
    </message>
    <message>
        <source>label</source>
        <translation>nimike</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Hyvitys</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>kypsyy %n lohkon kuluttua</numerusform>
            <numerusform>kypsyy %n lohkon kuluttua</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>ei hyväksytty</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Veloitus</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Siirtomaksu</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Nettomäärä</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Viesti</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentti</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Siirtotunnus</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Luotujen kolikoiden on kypsyttävä %1 lohkoa ennen kuin niitä voi käyttää. Kun loit tämän lohkon, se lähetettiin verkkoon lisättäväksi lohkoketjuun. Jos se ei pääse ketjuun, sen tilaksi muuttuu &quot;ei hyväksytty&quot; eikä sitä voi käyttää. Näin voi joskus käydä, jos toinen solmu luo lohkon muutaman sekunnin sisällä omastasi.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Virheenjäljitystiedot</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Rahansiirto</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Syötteet</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Määrä</translation>
    </message>
    <message>
        <source>true</source>
        <translation>tosi</translation>
    </message>
    <message>
        <source>false</source>
        <translation>epätosi</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n vahvistus</numerusform>
            <numerusform>%n vahvistusta</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Rahansiirron tiedot</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Tässä ruudussa näytetään rahansiirron yksityiskohtainen kuvaus</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Määrä</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Avoinna %1 asti</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Avoinna vielä %n lohkon ajan</numerusform>
            <numerusform>Avoinna vielä %n lohkon ajan</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ei verkossa</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Vahvistamaton</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>Ristiriidassa</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Yksikään muu solmu ei vastaanottanut tätä lohkoa, eikä sitä luultavasti hyväksytä!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Luotu mutta ei hyväksytty</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Louhittu</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Lähetetty osoitteeseen</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Vastaanotettu osoitteeseen</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Vastaanotettu lähettäjältä</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Maksu itsellesi</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(ei saatavilla)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Rahansiirron tila. Näet vahvistusten määrän viemällä osoittimen tämän kentän päälle.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Rahansiirron vastaanottamisen päivämäärä ja aika.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Rahansiirron tyyppi.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Rahansiirron kohdeosoite.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Saldosta vähennetty tai siihen lisätty määrä.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Vahvistettu (%n vahvistus)</numerusform>
            <numerusform>Vahvistettu (%n vahvistusta)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Kypsymätön (%n vahvistus, käytettävissä %1 jälkeen)</numerusform>
            <numerusform>Kypsymätön (%n vahvistusta, käytettävissä %1 jälkeen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Vahvistetaan (%n/%1 suositellusta vahvistuksesta)</numerusform>
            <numerusform>Vahvistetaan (%n/%1 suositellusta vahvistuksesta)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Tänään</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Tällä viikolla</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Tässä kuussa</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Viime kuussa</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Tänä vuonna</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Aikaväli...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Vastaanotettu osoitteeseen</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Lähetetty osoitteeseen</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Itsellesi</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Louhittu</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muu</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Hae osoitteella tai nimikkeellä</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Vähimmäismäärä</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopioi osoite</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopioi nimike</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopioi määrä</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopioi siirtotunnus</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Muokkaa nimikettä</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Näytä rahansiirron tiedot</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Vie rahansiirtojen tiedot</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Pilkuin eroteltu tiedosto (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Vahvistettu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nimike</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Määrä</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Tunnus</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Virhe vietäessä</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Tiedostoon %1 ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Aikaväli:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Lähetetään...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Varoitus: tarkista, että tietokoneesi päivämäärä ja kellonaika ovat oikein! Jos kello on väärässä, mosVantrel ei toimi oikein.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>VAROITUS: synkronoidun tarkistuspisteen rikkomus havaittu, mutta ohitettu!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Varoitus: tämä versio on vanhentunut, päivitys vaaditaan!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Varoitus: levytila on vähissä!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>VAROITUS: virheellinen tarkistuspiste löytyi! Näytetyt rahansiirrot eivät välttämättä ole oikein! Sinun on ehkä päivitettävä tai ilmoitettava kehittäjille.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Kohteeseen %s ei voi sitoutua tässä tietokoneessa. mosVantrel on luultavasti jo käynnissä.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Kohteeseen %s ei voi sitoutua tässä tietokoneessa (sitominen palautti virheen %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Skannataan uudelleen...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Virhe: lompakko on lukittu, rahansiirtoa ei voi luoda  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Virhe: lompakon lukitus on avattu vain panostusta varten, rahansiirtoa ei voi luoda.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Virhe: tämä rahansiirto vaatii vähintään %s siirtomaksun määränsä, monimutkaisuutensa tai äskettäin vastaanotettujen varojen käytön vuoksi  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Virhe: rahansiirron luonti epäonnistui  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Lähetetään...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Virhe: rahansiirto hylättiin.  Näin voi käydä, jos osa lompakkosi kolikoista on jo käytetty, esimerkiksi jos käytit wallet.dat-tiedoston kopiota ja kolikot käytettiin kopiossa mutta niitä ei merkitty tässä käytetyiksi.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Virheellinen määrä</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Riittämätön saldo</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Varoitus: lompakkotiedostoa ei voitu kirjoittaa uudelleen salauksen jälkeen; siinä voi yhä olla salaamattomia avaimia.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Varoitus: tietokannan lokeja ei voitu tyhjentää salauksen jälkeen; niissä voi yhä olla salaamattomia avaimia.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Lompakon aiemmissa varmuuskopioissa avaimet ovat yhä salaamattomina: tee uusi varmuuskopio ja hävitä vanhat.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Tämä ohjeviesti</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Määritä asetustiedosto (oletus: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Määritä pid-tiedosto (oletus: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Määritä lompakkotiedosto (datahakemiston sisällä)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Aseta tietokannan välimuistin koko megatavuina (oletus: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Aseta tietokannan levylokin koko megatavuina (oletus: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Määritä yhteyden aikakatkaisu millisekunteina (oletus: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Yhdistä socks-välityspalvelimen kautta</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Valitse käytettävä socks-välityspalvelimen versio (4-5, oletus: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Käytä välityspalvelinta Torin piilopalveluihin (oletus: sama kuin -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Salli DNS-haut valitsimille -addnode, -seednode ja -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Kuuntele yhteyksiä portissa &lt;port&gt; (oletus: 56740 tai testiverkko: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Pidä enintään &lt;n&gt; yhteyttä vertaisiin (oletus: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Lisää solmu, johon yhdistetään ja jonka yhteys pyritään pitämään avoinna</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Yhdistä vain määritettyihin solmuihin</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Yhdistä solmuun vertaisosoitteiden hakemiseksi ja katkaise yhteys</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Määritä oma julkinen osoitteesi</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Yhdistä vain verkon &lt;net&gt; solmuihin (IPv4, IPv6 tai Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Selvitä oma IP-osoite (oletus: 1 kuunneltaessa, kun -externalip puuttuu)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Hyväksy yhteydet ulkopuolelta (oletus: 1, jos ei -proxy tai -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Sido annettuun osoitteeseen. Käytä IPv6:lle merkintää [host]:port</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Etsi vertaisia DNS-haulla (oletus: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Panosta kolikoitasi tukeaksesi verkkoa ja ansaitaksesi palkkion (oletus: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Synkronoi aika muiden solmujen kanssa. Poista käytöstä, jos järjestelmäsi aika on tarkka, esim. NTP-synkronoinnin ansiosta (oletus: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Tarkistuspisteiden synkronointikäytäntö (oletus: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Kynnys väärin toimivien vertaisten yhteyden katkaisulle (oletus: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Kuinka monta sekuntia väärin toimivia vertaisia estetään yhdistämästä uudelleen (oletus: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Yhteyskohtainen vastaanottopuskuri enintään, &lt;n&gt;*1000 tavua (oletus: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Yhteyskohtainen lähetyspuskuri enintään, &lt;n&gt;*1000 tavua (oletus: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Irrota lohko- ja osoitetietokannat. Pidentää sammutusaikaa (oletus: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Lähettämiisi rahansiirtoihin lisättävä siirtomaksu kilotavua kohden</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Hyväksy komentorivin ja JSON-RPC:n komennot</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Käytä testiverkkoa</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Tulosta ylimääräisiä virheenjäljitystietoja. Sisältää kaikki muut -debug*-valitsimet</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Tulosta ylimääräisiä verkon virheenjäljitystietoja</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Lisää virheenjäljitystulosteeseen aikaleima</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Pienennä debug.log-tiedostoa asiakasohjelman käynnistyessä (oletus: 1, kun ei -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Lähetä jäljitys- ja virheenjäljitystiedot konsoliin debug.log-tiedoston sijaan</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>JSON-RPC-yhteyksien käyttäjätunnus</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>JSON-RPC-yhteyksien salasana</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Salli JSON-RPC-yhteydet annetusta IP-osoitteesta</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Lähetä komentoja solmulle, joka toimii osoitteessa &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Suorita komento, kun paras lohko muuttuu (%s komennossa korvataan lohkon tiivisteellä)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Suorita komento, kun lompakon rahansiirto muuttuu (%s komennossa korvataan TxID:llä)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Vaadi vahvistukset vaihtorahalle (oletus: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Pakota rahansiirtoskriptit käyttämään kanonisia PUSH-operaattoreita (oletus: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Suorita komento, kun asiaankuuluva hälytys vastaanotetaan (%s komennossa korvataan viestillä)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Päivitä lompakko uusimpaan muotoon</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Aseta avainvarannon kooksi &lt;n&gt; (oletus: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Skannaa lohkoketju uudelleen puuttuvien lompakon rahansiirtojen varalta</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Yritä palauttaa yksityiset avaimet vioittuneesta wallet.dat-tiedostosta</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Kuinka monta lohkoa tarkistetaan käynnistettäessä (oletus: 2500, 0 = kaikki)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Kuinka perusteellinen lohkojen tarkistus on (0-6, oletus: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Tuo lohkot ulkoisesta blk000?.dat-tiedostosta</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Aseta lohkon vähimmäiskoko tavuina (oletus: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Aseta korkean prioriteetin / matalan maksun rahansiirtojen enimmäiskoko tavuina (oletus: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Käytä OpenSSL:ää (https) JSON-RPC-yhteyksiin</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Palvelimen varmennetiedosto (oletus: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Palvelimen yksityinen avain (oletus: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Hyväksyttävät salaukset (oletus: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valitsimet:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Lohkon luonnin valitsimet:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>SSL-valitsimet: (katso SSL-asetusohjeet Caldrix Wikistä)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Virheellinen määrä valitsimelle -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Varoitus: -paytxfee on asetettu hyvin suureksi! Tämä on siirtomaksu, jonka maksat, jos lähetät rahansiirron.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Virheellinen määrä valitsimelle -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Lompakko %s sijaitsee datahakemiston %s ulkopuolella.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Datahakemistoa %s ei voi lukita.  mosVantrel on luultavasti jo käynnissä.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Virheellinen portti kohteelle %s: &apos;%s&apos; (sallittu 1–65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Tarkistetaan tietokannan eheyttä...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Virhe alustettaessa tietokantaympäristöä %s! Palauttaaksesi VARMUUSKOPIOI TUO HAKEMISTO ja poista siitä sitten kaikki paitsi wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Pyydetty tuntematon -socks-välityspalvelimen versio: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Tuntematon verkko annettu valitsimessa -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Virheellinen -proxy-osoite: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Virheellinen -tor-osoite: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>-bind-osoitetta ei voi selvittää: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Minkään portin kuuntelu epäonnistui. Käytä -listen=0, jos haluat tämän.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>-externalip-osoitetta ei voi selvittää: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Virheellinen määrä valitsimelle -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Tarkistuspistettä ei voi allekirjoittaa, väärä checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Ladataan lohkoindeksiä...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Virhe ladattaessa tiedostoa blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Tuodaan lohkoketjun datatiedostoa.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Lohkotiedostoa %s ei voi avata tuontia varten</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>-loadblock-tiedostoista ei tuotu yhtään lohkoa</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Tuodaan lohkoketjun alkulataustiedostoa.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Ladataan osoitteita...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Virhe: solmua ei voitu käynnistää</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Lataus valmis</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Virhe ladattaessa wallet.dat-tiedostoa: lompakko on vioittunut</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Varoitus: virhe luettaessa wallet.dat-tiedostoa! Kaikki avaimet luettiin oikein, mutta rahansiirtojen tiedot tai osoitekirjan merkinnät voivat puuttua tai olla virheellisiä.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Virhe ladattaessa wallet.dat-tiedostoa: lompakko vaatii uudemman mosVantrel-version</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Lompakko piti kirjoittaa uudelleen: viimeistele käynnistämällä mosVantrel uudelleen</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Virhe ladattaessa wallet.dat-tiedostoa</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Lompakkoa ei voi päivittää vanhempaan versioon</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Oletusosoitetta ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Varoitus: wallet.dat on vioittunut, tiedot pelastettu! Alkuperäinen wallet.dat tallennettiin nimellä wallet.{timestamp}.bak hakemistoon %s; jos saldosi tai rahansiirtosi ovat väärin, palauta varmuuskopiosta.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat on vioittunut, pelastus epäonnistui</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Ladataan lompakkoa...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Sinun on asetettava rpcpassword=&lt;password&gt; asetustiedostoon:
%s
Jos tiedostoa ei ole, luo se niin, että vain omistaja voi lukea sen.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Käyttääksesi valitsinta %s</translation>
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
        <translation>%s, sinun on asetettava rpcpassword asetustiedostoon:
 %s
On suositeltavaa käyttää seuraavaa satunnaista salasanaa:
rpcuser=mosVantrelrpc
rpcpassword=%s
(tätä salasanaa ei tarvitse muistaa)
Käyttäjätunnus ja salasana EIVÄT SAA olla samat.
Jos tiedostoa ei ole, luo se niin, että vain omistaja voi lukea sen.
On myös suositeltavaa asettaa alertnotify, jotta saat ilmoituksen ongelmista;
esimerkiksi: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>RPC-portin %u asettamisessa kuuntelemaan IPv6:ta tapahtui virhe, palataan IPv4:ään: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>RPC-portin %u asettamisessa kuuntelemaan IPv4:ää tapahtui virhe: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Määritä datahakemisto (oletus: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Etsi vertaisia IRC-verkon avulla (oletus: 0 tai testiverkko: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Ohita rahansiirtoja luotaessa syötteet, joiden arvo on tätä pienempi (oletus: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Kuuntele JSON-RPC-yhteyksiä portissa &lt;port&gt; (oletus: 22246 tai testiverkko: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Aseta lohkon enimmäiskoko tavuina (oletus: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Lohkotiedosto %s on vioittunut: %s. Palauta datakansio varmuuskopiosta tai poista lohkotiedostot (blk0001.dat ja sitä seuraavat) yhdessä lohkoindeksin tietokannan %s kanssa, jotta lohkoketju ladataan uudelleen.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Lohkoindeksin tietokantaa %s ei voi käyttää: %s. Palauta datakansio varmuuskopiosta tai poista %s yhdessä lohkotiedostojen (blk0001.dat ja sitä seuraavat) kanssa, jotta lohkoketju ladataan uudelleen.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Datahakemiston %s levyllä on liian vähän tilaa: %llu kt vapaana, vähintään %llu kt tarvitaan. Vapauta tilaa ja käynnistä mosVantrel uudelleen.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>Annettu rpcpassword on sama kuin rpcuser, mikä ei ole sallittua: valitse toinen.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Varoitus: %u lompakon avaimista on vioittunut eikä niillä voi allekirjoittaa; palauta lompakko varmuuskopiosta.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Lompakkotiedosto %s on linkki kohteeseen %s, jota ei ole olemassa. Sen tilalle ei luoda uutta lompakkoa: palauta linkin kohde tai poista linkki aloittaaksesi uuden lompakon.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Lompakkotiedostoa %s ei voi lukea ja kirjoittaa: %s</translation>
    </message>
</context>
</TS>
