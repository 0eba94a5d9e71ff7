<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>O programu mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Različica programa &lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 Razvijalci programa mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
To je preizkusna programska oprema.

Razširja se pod licenco programske opreme MIT, glejte priloženo datoteko COPYING.

Ta izdelek vsebuje programsko opremo, ki jo je razvil OpenSSL Project za uporabo v OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Imenik</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>To so vaši naslovi mosVantrel za prejemanje plačil. Vsakemu pošiljatelju lahko date drug naslov, da boste vedeli, kdo vam plačuje.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Dvokliknite za urejanje naslova ali oznake</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Ustvari nov naslov</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Nov naslov</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Kopiraj izbrani naslov v sistemsko odložišče</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Kopiraj naslov</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Pokaži kodo &amp;QR</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Podpišite sporočilo, da dokažete, da ste lastnik naslova mosVantrel</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>&amp;Podpiši sporočilo</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Preverite sporočilo, da se prepričate, da je bilo podpisano z navedenim naslovom mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>P&amp;reveri sporočilo</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Izbriši izbrani naslov s seznama</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Izbriši</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Kopiraj &amp;oznako</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Uredi</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Izvoz podatkov imenika</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Datoteka z vrednostmi, ločenimi z vejico (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Napaka pri izvozu</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>V datoteko %1 ni bilo mogoče pisati.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(brez oznake)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Pogovorno okno za geslo</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Vnesite geslo</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Novo geslo</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Ponovite novo geslo</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Služi za onemogočenje preprostega pošiljanja denarja, če je račun operacijskega sistema ogrožen. Ne zagotavlja prave varnosti.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Samo za staking</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Vnesite novo geslo za denarnico.&lt;br/&gt;Uporabite geslo iz &lt;b&gt;10 ali več naključnih znakov&lt;/b&gt; ali &lt;b&gt;osmih ali več besed&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Šifriraj denarnico</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Za to dejanje potrebujete geslo denarnice, da jo odklenete.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Odkleni denarnico</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Za to dejanje potrebujete geslo denarnice, da jo dešifrirate.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Dešifriraj denarnico</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Spremeni geslo</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Vnesite staro in novo geslo za denarnico.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Potrdite šifriranje denarnice</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Opozorilo: če denarnico šifrirate in izgubite geslo, boste &lt;b&gt;IZGUBILI VSE SVOJE KOVANCE&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Ali res želite šifrirati denarnico?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Šifriranje denarnice ni uspelo</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>Vneseni gesli se ne ujemata.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Denarnica je šifrirana</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel se bo zdaj zaprl, da dokonča šifriranje. Ne pozabite, da šifriranje denarnice ne more popolnoma zaščititi vaših kovancev pred krajo z zlonamerno programsko opremo, ki bi okužila vaš računalnik.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>POMEMBNO: vse prejšnje varnostne kopije datoteke denarnice zamenjajte z novo ustvarjeno, šifrirano datoteko denarnice. Iz varnostnih razlogov bodo prejšnje varnostne kopije nešifrirane datoteke denarnice neuporabne, takoj ko začnete uporabljati novo, šifrirano denarnico.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Šifriranje denarnice ni uspelo zaradi notranje napake. Vaša denarnica ni bila šifrirana.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Odklepanje denarnice ni uspelo</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>Geslo, vneseno za dešifriranje denarnice, ni pravilno.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Dešifriranje denarnice ni uspelo</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Geslo denarnice je bilo uspešno spremenjeno.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Opozorilo: vklopljena je tipka Caps Lock!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Brskalnik blokov</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videoposnetki&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Družbena omrežja&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Klepet&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Raziskovalec&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Spletna stran&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Oglasna deska&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trgovanje&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Raziskovalec blokov</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Skoči na blok</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Višina bloka:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Hash bloka:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Merklov koren:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce bloka:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits bloka:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Časovni žig:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Težavnost bloka:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Dekodiraj transakcijo</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID transakcije:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Izhodna vrednost:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Provizije:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Izhodi:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Vhodi:</translation>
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
        <translation>Denarnica</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Pregled</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Pokaži splošni pregled denarnice</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>Pošl&amp;ji</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Pošlji kovance na naslov mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>P&amp;rejmi</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Pokaži seznam naslovov za prejemanje plačil</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transakcije</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Prebrskaj zgodovino transakcij</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>&amp;Imenik</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Uredi seznam shranjenih naslovov in oznak</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>Po&amp;vezave</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Raziskuj povezave</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>I&amp;zhod</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Zapri program</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;O programu mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Pokaži podatke o programu mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Pokaži podatke o Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Možnosti...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Spremeni nastavitve programa mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>Pokaži / &amp;skrij</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>Š&amp;ifriraj denarnico...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Šifriraj ali dešifriraj denarnico</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>Varnostno &amp;kopiraj denarnico...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Varnostno kopiraj denarnico na drugo mesto</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>Spremeni &amp;geslo...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Spremeni geslo za šifriranje denarnice</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>&amp;Odkleni denarnico...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Odkleni denarnico</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>&amp;Zakleni denarnico</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Zakleni denarnico</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>&amp;Podpiši sporočilo...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>Pre&amp;veri sporočilo...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Izvozi...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Izvozi podatke trenutnega zavihka v datoteko</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>Razhroščevalna &amp;konzola</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Odpri konzolo za razhroščevanje in diagnostiko</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Nastavitve</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moč</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Orodna vrstica zavihkov</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>Odjemalec mosVantrel</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnet]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Obravnava URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>URI-ja ni mogoče razčleniti! Vzrok je lahko neveljaven naslov mosVantrel ali napačno oblikovani parametri URI.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Varnostno kopiraj denarnico</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Podatki denarnice (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Varnostno kopiranje ni uspelo</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Pri shranjevanju podatkov denarnice na novo mesto je prišlo do napake.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n aktivna povezava z omrežjem mosVantrel</numerusform>
            <numerusform>%n aktivni povezavi z omrežjem mosVantrel</numerusform>
            <numerusform>%n aktivne povezave z omrežjem mosVantrel</numerusform>
            <numerusform>%n aktivnih povezav z omrežjem mosVantrel</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Usklajevanje z omrežjem...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>še ~%n blok</numerusform>
            <numerusform>še ~%n bloka</numerusform>
            <numerusform>še ~%n bloki</numerusform>
            <numerusform>še ~%n blokov</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Prenesenih %1 od %2 blokov zgodovine transakcij (%3% opravljeno).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Prenesenih %1 blokov zgodovine transakcij.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Posodobljeno</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Dohitevanje...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Zadnji prejeti blok je bil ustvarjen %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Denarnica je &lt;b&gt;šifrirana&lt;/b&gt; in trenutno &lt;b&gt;odklenjena&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Denarnica je &lt;b&gt;šifrirana&lt;/b&gt; in trenutno &lt;b&gt;zaklenjena&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Staking poteka.&lt;br&gt;Vaša teža je %1&lt;br&gt;Teža omrežja je %2&lt;br&gt;Pričakovani čas do nagrade je %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Staking ne poteka, ker je denarnica zaklenjena</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Staking ne poteka, ker denarnica ni povezana</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Staking ne poteka, ker se denarnica usklajuje</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Staking ne poteka, ker nimate zrelih kovancev</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Staking ne poteka</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Ta transakcija presega omejitev velikosti. Še vedno jo lahko pošljete s provizijo %1, ki jo prejmejo vozlišča, ki obdelajo vašo transakcijo, in pomaga podpirati omrežje. Ali želite plačati provizijo?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Potrdite provizijo za transakcijo</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Poslana transakcija</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Dohodna transakcija</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Datum: %1
Znesek: %2
Vrsta: %3
Naslov: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Prišlo je do usodne napake. mosVantrel ne more več varno nadaljevati in se bo zaprl.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>pred %n sekundo</numerusform>
            <numerusform>pred %n sekundama</numerusform>
            <numerusform>pred %n sekundami</numerusform>
            <numerusform>pred %n sekundami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>pred %n minuto</numerusform>
            <numerusform>pred %n minutama</numerusform>
            <numerusform>pred %n minutami</numerusform>
            <numerusform>pred %n minutami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>pred %n uro</numerusform>
            <numerusform>pred %n urama</numerusform>
            <numerusform>pred %n urami</numerusform>
            <numerusform>pred %n urami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>pred %n dnevom</numerusform>
            <numerusform>pred %n dnevoma</numerusform>
            <numerusform>pred %n dnevi</numerusform>
            <numerusform>pred %n dnevi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundi</numerusform>
            <numerusform>%n sekunde</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuti</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ura</numerusform>
            <numerusform>%n uri</numerusform>
            <numerusform>%n ure</numerusform>
            <numerusform>%n ur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dneva</numerusform>
            <numerusform>%n dnevi</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Opozorilo omrežja</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Nadzor kovancev</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Količina:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bajti:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Znesek:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prednost:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Provizija:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Nizek izhod:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Po proviziji:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Drobiž:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>(od)izberi vse</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Drevesni način</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Način seznama</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Znesek</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Potrditve</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potrjeno</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Teža</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prednost</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiraj naslov</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopiraj oznako</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiraj znesek</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopiraj ID transakcije</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopiraj količino</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopiraj provizijo</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopiraj znesek po proviziji</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopiraj bajte</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopiraj prednost</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopiraj nizek izhod</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopiraj drobiž</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>najvišja</translation>
    </message>
    <message>
        <source>high</source>
        <translation>visoka</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>srednje visoka</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>srednja</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>srednje nizka</translation>
    </message>
    <message>
        <source>low</source>
        <translation>nizka</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>najnižja</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>da</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Ta oznaka postane rdeča, če je velikost transakcije večja od 10000 bajtov.

 To pomeni, da je potrebna provizija vsaj %1 na kB.

 Lahko se razlikuje za +/- 1 bajt na vhod.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Transakcije z višjo prednostjo se z večjo verjetnostjo uvrstijo v blok.

Ta oznaka postane rdeča, če je prednost nižja od „srednja“.

 To pomeni, da je potrebna provizija vsaj %1 na kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Ta oznaka postane rdeča, če kateri koli prejemnik prejme znesek, manjši od %1.

 To pomeni, da je potrebna provizija vsaj %2. 

 Zneski, manjši od 0,546-kratnika najmanjše provizije za posredovanje, so prikazani kot PRAH.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Ta oznaka postane rdeča, če je drobiž manjši od %1.

 To pomeni, da je potrebna provizija vsaj %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(brez oznake)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(drobiž)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>drobiž od %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Uredi naslov</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Oznaka</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Oznaka, povezana s tem vnosom v imeniku</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Naslov</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Naslov, povezan s tem vnosom v imeniku. Spremeniti ga je mogoče samo pri naslovih za pošiljanje.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Nov naslov za prejemanje</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Nov naslov za pošiljanje</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Uredi naslov za prejemanje</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Uredi naslov za pošiljanje</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Vneseni naslov »%1« ni veljaven naslov mosVantrel.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Vneseni naslov »%1« je že v imeniku.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Denarnice ni bilo mogoče odkleniti.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Ustvarjanje novega ključa ni uspelo.</translation>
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
        <translation>različica</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uporaba:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>možnosti ukazne vrstice</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Možnosti uporabniškega vmesnika</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Nastavi jezik, na primer »de_DE« (privzeto: jezik sistema)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Zaženi pomanjšano</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Ob zagonu pokaži pozdravni zaslon (privzeto: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Glavno</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Neobvezna provizija za transakcijo na kB, ki pomaga zagotoviti hitro obdelavo vaših transakcij. Večina transakcij ima 1 kB. Priporočena provizija je 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Plačaj provizijo za &amp;transakcijo</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Rezervirani znesek ne sodeluje pri stakingu, zato ga je mogoče kadar koli porabiti.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezerva</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Samodejno zaženi mosVantrel po prijavi v sistem.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>&amp;Zaženi mosVantrel ob prijavi v sistem</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Ob zaustavitvi odklopi zbirke podatkov blokov in naslovov. Tako jih je mogoče premakniti v drugo podatkovno mapo, vendar se zaustavitev upočasni. Denarnica je vedno odklopljena.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>O&amp;dklopi zbirke podatkov ob zaustavitvi</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Omrežje</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Samodejno odpri vrata odjemalca mosVantrel na usmerjevalniku. To deluje le, če vaš usmerjevalnik podpira UPnP in je ta vklopljen.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Pre&amp;slikaj vrata z UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Poveži se z omrežjem mosVantrel prek posrednika SOCKS (npr. pri povezovanju prek omrežja Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>Pove&amp;ži se prek posrednika SOCKS:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP posrednika:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Naslov IP posrednika (npr. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Vr&amp;ata:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Vrata posrednika (npr. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>Razli&amp;čica SOCKS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Različica SOCKS posrednika (npr. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>O&amp;kno</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Po pomanjšanju okna pokaži samo ikono v sistemski vrstici.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimiraj v sistemsko vrstico namesto v opravilno vrstico</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Ob zaprtju okna program pomanjšaj, namesto da se konča. Ko je ta možnost vklopljena, se program zapre šele, ko v meniju izberete Izhod.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>M&amp;inimiraj ob zaprtju</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Prikaz</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Jezik uporabniškega vmesnika:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Tu lahko nastavite jezik uporabniškega vmesnika. Nastavitev bo začela veljati po ponovnem zagonu programa mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Enota za prikaz zneskov:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Izberite privzeto enoto, ki bo prikazana v vmesniku in pri pošiljanju kovancev.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Ali naj bodo naslovi mosVantrel prikazani v seznamu transakcij.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Prikaži &amp;naslove v seznamu transakcij</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Ali naj bodo prikazane funkcije nadzora kovancev.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;V redu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>P&amp;reklic</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Uporabi</translation>
    </message>
    <message>
        <source>default</source>
        <translation>privzeto</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Ta nastavitev bo začela veljati po ponovnem zagonu programa mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Vneseni naslov posrednika ni veljaven.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Prikaži funkcije nad&amp;zora kovancev</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>Prikazani podatki so morda zastareli. Vaša denarnica se po vzpostavitvi povezave samodejno uskladi z omrežjem mosVantrel, vendar ta postopek še ni končan.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Skupaj:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Vaše trenutno skupno stanje</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Staking:</translation>
    </message>
    <message>
        <source>Total of coins that was staked, and do not yet count toward the current balance</source>
        <translation>Skupni znesek kovancev v stakingu, ki se še ne šteje v trenutno stanje</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>V čakanju:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Skupni znesek transakcij, ki še niso potrjene in se še ne štejejo v trenutno stanje</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Na voljo:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Vaše trenutno razpoložljivo stanje</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Nezrelo:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Izkopano stanje, ki še ni dozorelo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nedavne transakcije&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>ni usklajeno</translation>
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
        <translation>mosVantrel – razhroščevalno okno</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informacije</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>Jedro mosVantrel</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Ime odjemalca</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/P</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Različica odjemalca</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Uporabljena različica OpenSSL</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Datum izgradnje</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Čas zagona</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Omrežje</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Število povezav</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>V testnem omrežju</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Veriga blokov</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Trenutno število blokov</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Ocenjeno skupno število blokov</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Čas zadnjega bloka</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Razhroščevalni dnevnik</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Odpri razhroščevalni dnevnik mosVantrel iz trenutne podatkovne mape. Pri velikih dnevniških datotekah lahko to traja nekaj sekund.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Odpri</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Možnosti ukazne vrstice</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Pokaži pomoč za mosVantrel-Qt s seznamom možnosti ukazne vrstice programa mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Pokaži</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konzola</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Počisti konzolo</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Dobrodošli v konzoli RPC programa mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>S puščicama gor in dol se premikate po zgodovini, z &lt;b&gt;Ctrl-L&lt;/b&gt; pa počistite zaslon.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Vnesite &lt;b&gt;help&lt;/b&gt; za pregled razpoložljivih ukazov.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Napaka razčlenjevanja: neuravnotežen &apos; ali &quot;</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Pošlji kovance</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Funkcije nadzora kovancev</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Vhodi...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Samodejno izbrano</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Nezadostna sredstva!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Količina:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bajti:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Znesek:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prednost:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>srednja</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Provizija:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Nizek izhod:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Po proviziji:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Drobiž</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Vrni drobiž</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Naslov po meri za drobiž</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Razdeli blok</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Število blokov za ustvarjanje:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Velikost bloka:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Pošlji več prejemnikom hkrati</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Dodaj &amp;prejemnika</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Odstrani vsa polja transakcije</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Počisti &amp;vse</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Stanje:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>Potrdite pošiljanje</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>Pošl&amp;ji</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Vnesite naslov mosVantrel (npr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Število blokov za ustvarjanje</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopiraj količino</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiraj znesek</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopiraj provizijo</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopiraj znesek po proviziji</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopiraj bajte</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopiraj prednost</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopiraj nizek izhod</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopiraj drobiž</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Orodje za razdelitev bloka ne deluje z več naslovi. Poskusite znova.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Orodje za razdelitev bloka lahko iz tega zneska ustvari največ %1 blokov. Poskusite znova.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; v %4 blokih po %5 na %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; na %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Potrdite pošiljanje kovancev</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Ali res želite poslati %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> in </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Znesek za plačilo mora biti večji od 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Naslov prejemnika ni veljaven, preverite ga znova.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Znesek presega vaše stanje.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Skupni znesek s provizijo za transakcijo %1 presega vaše stanje.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Najden je podvojen naslov; na vsak naslov lahko pri enem pošiljanju pošljete samo enkrat.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Napaka: ustvarjanje transakcije ni uspelo.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Napaka: transakcija je bila zavrnjena. To se lahko zgodi, če so bili nekateri kovanci v vaši denarnici že porabljeni, na primer če ste uporabili kopijo datoteke wallet.dat in so bili kovanci porabljeni v kopiji, tukaj pa niso označeni kot porabljeni.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Naslova po meri za drobiž in vračila drobiža ni mogoče uporabiti hkrati. Poskusite znova.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>OPOZORILO: neveljaven naslov mosVantrel</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(brez oznake)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>OPOZORILO: neznan naslov za drobiž</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>Plačaj &amp;komu:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Naslov, na katerega naj se pošlje plačilo  (npr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Izberite naslov iz imenika</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Prilepi naslov iz odložišča</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Odstrani tega prejemnika</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Oznaka:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Vnesite oznako za ta naslov, da ga dodate v imenik</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Znesek:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Vnesite naslov mosVantrel (npr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Podpisi – podpiši / preveri sporočilo</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Podpiši sporočilo</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>S svojimi naslovi lahko podpisujete sporočila in tako dokažete, da ste njihov lastnik. Pazite, da ne podpišete ničesar nejasnega, saj vas lahko napadi z ribarjenjem (phishing) poskušajo pretentati, da nanje s podpisom prenesete svojo identiteto. Podpisujte samo povsem podrobne izjave, s katerimi se strinjate.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Naslov, s katerim naj se podpiše sporočilo (npr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Vnesite naslov mosVantrel (npr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Izberite naslov iz imenika</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Prilepi naslov iz odložišča</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Tukaj vnesite sporočilo, ki ga želite podpisati</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Kliknite »Podpiši sporočilo«, da ustvarite podpis</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Kopiraj trenutni podpis v sistemsko odložišče</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Podpišite sporočilo, da dokažete, da ste lastnik tega naslova mosVantrel</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Ponastavi vsa polja za podpisovanje sporočila</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Počisti &amp;vse</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>P&amp;reveri sporočilo</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Za preverjanje sporočila spodaj vnesite naslov podpisnika, sporočilo (pazite, da natančno kopirate prelome vrstic, presledke, tabulatorje itd.) in podpis. Pazite, da v podpis ne razberete več, kot je v samem podpisanem sporočilu, da vas ne pretenta napad s posrednikom (man-in-the-middle).</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Naslov, s katerim je bilo sporočilo podpisano (npr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Vnesite podpis mosVantrel</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Preverite sporočilo, da se prepričate, da je bilo podpisano z navedenim naslovom mosVantrel</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Ponastavi vsa polja za preverjanje sporočila</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Vneseni naslov ni veljaven.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Preverite naslov in poskusite znova.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Vneseni naslov se ne nanaša na noben ključ.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Odklepanje denarnice je bilo preklicano.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Zasebni ključ za vneseni naslov ni na voljo.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Podpisovanje sporočila ni uspelo.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Sporočilo je podpisano.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Podpisa ni bilo mogoče dekodirati.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Preverite podpis in poskusite znova.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Podpis se ne ujema s povzetkom sporočila.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Preverjanje sporočila ni uspelo.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Sporočilo je preverjeno.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Odprto do %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Odprto za %n blok</numerusform>
            <numerusform>Odprto za %n bloka</numerusform>
            <numerusform>Odprto za %n bloke</numerusform>
            <numerusform>Odprto za %n blokov</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>v sporu</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/brez povezave</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/nepotrjeno</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, še ni bilo uspešno razposlano</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, razposlano prek %n vozlišča</numerusform>
            <numerusform>, razposlano prek %n vozlišč</numerusform>
            <numerusform>, razposlano prek %n vozlišč</numerusform>
            <numerusform>, razposlano prek %n vozlišč</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Vir</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Ustvarjeno</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznano</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>lastni naslov</translation>
    </message>
    <message>
        <source>label</source>
        <translation>oznaka</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>V dobro</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>dozori čez še %n blok</numerusform>
            <numerusform>dozori čez še %n bloka</numerusform>
            <numerusform>dozori čez še %n bloke</numerusform>
            <numerusform>dozori čez še %n blokov</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>ni sprejeto</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>V breme</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Provizija za transakcijo</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Neto znesek</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Sporočilo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentar</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakcije</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Ustvarjeni kovanci morajo pred porabo dozorevati %1 blokov. Ko ste ustvarili ta blok, je bil razposlan v omrežje, da bi bil dodan v verigo blokov. Če se ne uvrsti v verigo, se njegovo stanje spremeni v »ni sprejeto« in ga ne bo mogoče porabiti. To se lahko občasno zgodi, če drugo vozlišče ustvari blok v nekaj sekundah od vašega.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Podatki za razhroščevanje</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transakcija</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Vhodi</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Znesek</translation>
    </message>
    <message>
        <source>true</source>
        <translation>drži</translation>
    </message>
    <message>
        <source>false</source>
        <translation>ne drži</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n potrditev</numerusform>
            <numerusform>%n potrditvi</numerusform>
            <numerusform>%n potrditve</numerusform>
            <numerusform>%n potrditev</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Podrobnosti transakcije</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>To podokno prikazuje podroben opis transakcije</translation>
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
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Znesek</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Odprto do %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Odprto še za %n blok</numerusform>
            <numerusform>Odprto še za %n bloka</numerusform>
            <numerusform>Odprto še za %n bloke</numerusform>
            <numerusform>Odprto še za %n blokov</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Brez povezave</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Nepotrjeno</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>V sporu</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Tega bloka ni prejelo nobeno drugo vozlišče in verjetno ne bo sprejet!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Ustvarjeno, vendar ni sprejeto</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Izkopano</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Poslano na</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Prejeto na</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Prejeto od</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Plačilo sebi</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(N/P)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Stanje transakcije. Premaknite kazalec nad to polje, da se prikaže število potrditev.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Datum in čas prejema transakcije.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Vrsta transakcije.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Ciljni naslov transakcije.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Znesek, odštet od stanja ali prištet k njemu.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Potrjeno (%n potrditev)</numerusform>
            <numerusform>Potrjeno (%n potrditvi)</numerusform>
            <numerusform>Potrjeno (%n potrditve)</numerusform>
            <numerusform>Potrjeno (%n potrditev)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Nezrelo (%n potrditev, na voljo bo po %1)</numerusform>
            <numerusform>Nezrelo (%n potrditvi, na voljo bo po %1)</numerusform>
            <numerusform>Nezrelo (%n potrditve, na voljo bo po %1)</numerusform>
            <numerusform>Nezrelo (%n potrditev, na voljo bo po %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Potrjevanje (%n od %1 priporočenih potrditev)</numerusform>
            <numerusform>Potrjevanje (%n od %1 priporočenih potrditev)</numerusform>
            <numerusform>Potrjevanje (%n od %1 priporočenih potrditev)</numerusform>
            <numerusform>Potrjevanje (%n od %1 priporočenih potrditev)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Vse</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danes</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Ta teden</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ta mesec</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Prejšnji mesec</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Letos</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Obdobje...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Prejeto na</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Poslano na</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Sebi</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Izkopano</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Vnesite naslov ali oznako za iskanje</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Najmanjši znesek</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiraj naslov</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopiraj oznako</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiraj znesek</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopiraj ID transakcije</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Uredi oznako</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Pokaži podrobnosti transakcije</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Izvoz podatkov o transakcijah</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Datoteka z vrednostmi, ločenimi z vejico (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potrjeno</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Znesek</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Napaka pri izvozu</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>V datoteko %1 ni bilo mogoče pisati.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Obdobje:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Pošiljanje...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Opozorilo: preverite, ali sta datum in čas v vašem računalniku pravilna! Če je ura napačna, mosVantrel ne bo deloval pravilno.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>OPOZORILO: zaznana je kršitev usklajene kontrolne točke, vendar je bila preskočena!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Opozorilo: ta različica je zastarela, potrebna je nadgradnja!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Opozorilo: na disku je malo prostora!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>OPOZORILO: najdena je neveljavna kontrolna točka! Prikazane transakcije morda niso pravilne! Morda boste morali nadgraditi program ali obvestiti razvijalce.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Na tem računalniku se ni mogoče vezati na %s. mosVantrel se verjetno že izvaja.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Na tem računalniku se ni mogoče vezati na %s (vezava je vrnila napako %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Ponovno pregledovanje...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Napaka: denarnica je zaklenjena, transakcije ni mogoče ustvariti  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Napaka: denarnica je odklenjena samo za staking, transakcije ni mogoče ustvariti.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Napaka: ta transakcija zaradi svojega zneska, zapletenosti ali uporabe nedavno prejetih sredstev zahteva provizijo za transakcijo vsaj %s  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Napaka: ustvarjanje transakcije ni uspelo  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Pošiljanje...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Napaka: transakcija je bila zavrnjena.  To se lahko zgodi, če so bili nekateri kovanci v vaši denarnici že porabljeni, na primer če ste uporabili kopijo datoteke wallet.dat in so bili kovanci porabljeni v kopiji, tukaj pa niso označeni kot porabljeni.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Neveljaven znesek</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Nezadostna sredstva</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Opozorilo: datoteke denarnice po šifriranju ni bilo mogoče prepisati; morda še vsebuje nešifrirane ključe.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Opozorilo: dnevnikov zbirke podatkov po šifriranju ni bilo mogoče počistiti; morda še vsebujejo nešifrirane ključe.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Vsaka starejša varnostna kopija denarnice še vsebuje nešifrirane ključe: ustvarite novo varnostno kopijo in stare uničite.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>To sporočilo s pomočjo</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Navedite konfiguracijsko datoteko (privzeto: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Navedite datoteko pid (privzeto: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Navedite datoteko denarnice (znotraj podatkovne mape)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Nastavi velikost predpomnilnika zbirke podatkov v megabajtih (privzeto: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Nastavi velikost dnevnika zbirke podatkov na disku v megabajtih (privzeto: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Navedite časovno omejitev povezave v milisekundah (privzeto: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Poveži se prek posrednika SOCKS</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Izberite različico posrednika SOCKS (4-5, privzeto: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Uporabi posrednika za dostop do skritih storitev Tor (privzeto: enako kot -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Dovoli poizvedbe DNS za -addnode, -seednode in -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Poslušaj povezave na &lt;port&gt; (privzeto: 56740 ali testnet: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Vzdržuj največ &lt;n&gt; povezav s soležniki (privzeto: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Dodaj vozlišče za povezavo in poskušaj ohraniti povezavo odprto</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Poveži se samo z navedenimi vozlišči</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Poveži se z vozliščem, pridobi naslove soležnikov in prekini povezavo</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Navedite svoj javni naslov</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Povezuj se samo z vozlišči v omrežju &lt;net&gt; (IPv4, IPv6 ali Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Ugotovi lastni naslov IP (privzeto: 1 pri poslušanju in brez -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Sprejemaj povezave od zunaj (privzeto: 1, če ni -proxy ali -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Veži na navedeni naslov. Za IPv6 uporabite zapis [host]:port</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Išči soležnike s poizvedbo DNS (privzeto: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Vložite kovance v staking, da podprete omrežje in prejmete nagrado (privzeto: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Uskladi čas z drugimi vozlišči. Izklopite, če je čas v vašem sistemu natančen, npr. pri usklajevanju prek NTP (privzeto: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Pravilo usklajevanja kontrolnih točk (privzeto: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Prag za prekinitev povezave s soležniki, ki se neprimerno vedejo (privzeto: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Število sekund, ko se soležniki, ki se neprimerno vedejo, ne morejo znova povezati (privzeto: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Največji sprejemni medpomnilnik na povezavo, &lt;n&gt;*1000 bajtov (privzeto: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Največji oddajni medpomnilnik na povezavo, &lt;n&gt;*1000 bajtov (privzeto: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Odklopi zbirke podatkov blokov in naslovov. Podaljša čas zaustavitve (privzeto: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Provizija na kB, dodana transakcijam, ki jih pošljete</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Sprejemaj ukaze iz ukazne vrstice in ukaze JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Uporabi testno omrežje</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Izpisuj dodatne podatke za razhroščevanje. Vključuje vse druge možnosti -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Izpisuj dodatne podatke za razhroščevanje omrežja</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Izpisu za razhroščevanje dodaj časovni žig na začetek</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Ob zagonu odjemalca skrči datoteko debug.log (privzeto: 1 brez -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Pošiljaj podatke sledenja/razhroščevanja v konzolo namesto v datoteko debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Uporabniško ime za povezave JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Geslo za povezave JSON-RPC</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Dovoli povezave JSON-RPC z navedenega naslova IP</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Pošiljaj ukaze vozlišču, ki se izvaja na &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Izvedi ukaz, ko se spremeni najboljši blok (%s v ukazu se zamenja z zgoščeno vrednostjo bloka)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Izvedi ukaz, ko se spremeni transakcija denarnice (%s v ukazu se zamenja s TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Zahtevaj potrditve za drobiž (privzeto: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Zahtevaj, da skripti transakcij uporabljajo kanonične operatorje PUSH (privzeto: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Izvedi ukaz ob prejemu ustreznega opozorila (%s v ukazu se zamenja s sporočilom)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Nadgradi denarnico na najnovejšo obliko</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Nastavi velikost zaloge ključev na &lt;n&gt; (privzeto: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Znova preglej verigo blokov za manjkajoče transakcije denarnice</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Poskusi obnoviti zasebne ključe iz poškodovane datoteke wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Koliko blokov preveriti ob zagonu (privzeto: 2500, 0 = vse)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Kako temeljito je preverjanje blokov (0-6, privzeto: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Uvozi bloke iz zunanje datoteke blk000?.dat</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Nastavi najmanjšo velikost bloka v bajtih (privzeto: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Nastavi največjo velikost transakcij z visoko prednostjo/nizko provizijo v bajtih (privzeto: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Uporabi OpenSSL (https) za povezave JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Datoteka potrdila strežnika (privzeto: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Zasebni ključ strežnika (privzeto: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Sprejemljive šifre (privzeto: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Možnosti:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Možnosti ustvarjanja blokov:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>Možnosti SSL: (navodila za nastavitev SSL najdete na Caldrix Wiki)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Neveljaven znesek za -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Opozorilo: -paytxfee je nastavljen zelo visoko! To je provizija za transakcijo, ki jo boste plačali, če pošljete transakcijo.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Neveljaven znesek za -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Denarnica %s je zunaj podatkovne mape %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Podatkovne mape %s ni mogoče zakleniti.  mosVantrel se verjetno že izvaja.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Neveljavna vrata za %s: &apos;%s&apos; (dovoljena so od 1 do 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Preverjanje celovitosti zbirke podatkov...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Napaka pri inicializaciji okolja zbirke podatkov %s! Za obnovitev VARNOSTNO KOPIRAJTE TO MAPO, nato iz nje odstranite vse razen datoteke wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Zahtevana neznana različica posrednika -socks: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>V -onlynet je navedeno neznano omrežje: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Neveljaven naslov -proxy: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Neveljaven naslov -tor: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Naslova -bind ni mogoče razrešiti: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Poslušanje ni uspelo na nobenih vratih. Če to želite, uporabite -listen=0.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Naslova -externalip ni mogoče razrešiti: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Neveljaven znesek za -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Kontrolne točke ni mogoče podpisati, napačen checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Nalaganje indeksa blokov...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Napaka pri nalaganju blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Uvažanje podatkovne datoteke verige blokov.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Datoteke blokov %s ni mogoče odpreti za uvoz</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Iz datotek -loadblock ni bil uvožen noben blok</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Uvažanje zagonske podatkovne datoteke verige blokov.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Nalaganje naslovov...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Napaka: vozlišča ni bilo mogoče zagnati</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Nalaganje končano</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Napaka pri nalaganju wallet.dat: denarnica je poškodovana</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Opozorilo: napaka pri branju wallet.dat! Vsi ključi so bili prebrani pravilno, vendar podatki o transakcijah ali vnosi imenika morda manjkajo ali niso pravilni.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Napaka pri nalaganju wallet.dat: denarnica zahteva novejšo različico programa mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Denarnico je bilo treba prepisati: za dokončanje znova zaženite mosVantrel</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Napaka pri nalaganju wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Denarnice ni mogoče vrniti na starejšo različico</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Privzetega naslova ni mogoče zapisati</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Opozorilo: datoteka wallet.dat je poškodovana, podatki so bili rešeni! Izvirna datoteka wallet.dat je shranjena kot wallet.{timestamp}.bak v %s; če vaše stanje ali transakcije niso pravilni, jih obnovite iz varnostne kopije.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>Datoteka wallet.dat je poškodovana, reševanje ni uspelo</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Nalaganje denarnice...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>V konfiguracijski datoteki morate nastaviti rpcpassword=&lt;password&gt;:
%s
Če datoteka ne obstaja, jo ustvarite z dovoljenjem za branje samo za lastnika.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Za uporabo možnosti %s</translation>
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
        <translation>%s, v konfiguracijski datoteki morate nastaviti rpcpassword:
 %s
Priporočamo, da uporabite to naključno geslo:
rpcuser=mosVantrelrpc
rpcpassword=%s
(tega gesla si ni treba zapomniti)
Uporabniško ime in geslo NE SMETA biti enaka.
Če datoteka ne obstaja, jo ustvarite z dovoljenjem za branje samo za lastnika.
Priporočamo tudi, da nastavite alertnotify, da boste obveščeni o težavah;
na primer: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Pri nastavljanju vrat RPC %u za poslušanje na IPv6 je prišlo do napake, vračanje na IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Pri nastavljanju vrat RPC %u za poslušanje na IPv4 je prišlo do napake: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Navedite podatkovno mapo (privzeto: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Išči soležnike prek IRC (privzeto: 0 ali testnet: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Pri ustvarjanju transakcij prezri vhode z vrednostjo, manjšo od te (privzeto: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Poslušaj povezave JSON-RPC na &lt;port&gt; (privzeto: 22246 ali testnet: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Nastavi največjo velikost bloka v bajtih (privzeto: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Datoteka blokov %s je poškodovana: %s. Obnovite podatkovno mapo iz varnostne kopije ali odstranite datoteke blokov (blk0001.dat in naslednje) skupaj s podatkovno zbirko indeksa blokov %s, da se veriga blokov znova prenese.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Podatkovne zbirke indeksa blokov %s ni mogoče uporabiti: %s. Obnovite podatkovno mapo iz varnostne kopije ali odstranite %s skupaj z datotekami blokov (blk0001.dat in naslednje), da se veriga blokov znova prenese.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Na disku s podatkovno mapo %s je ostalo premalo prostora: prostih %llu kB, potrebnih je vsaj %llu kB. Sprostite nekaj prostora in znova zaženite mosVantrel.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>Podani rpcpassword je enak rpcuser, kar ni dovoljeno: izberite drugega.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Opozorilo: število poškodovanih ključev denarnice, ki ne morejo podpisovati: %u; obnovite denarnico iz varnostne kopije.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Datoteka denarnice %s je povezava na %s, ki ne obstaja. Na njenem mestu ne bo ustvarjena nova denarnica: obnovite cilj povezave ali odstranite povezavo, da začnete novo denarnico.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Datoteke denarnice %s ni mogoče brati in pisati: %s</translation>
    </message>
</context>
</TS>
