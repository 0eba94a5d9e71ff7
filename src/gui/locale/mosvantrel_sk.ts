<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>O aplikácii mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Verzia &lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 Vývojári mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Toto je experimentálny softvér.

Šírené pod softvérovou licenciou MIT, pozrite priložený súbor COPYING.

Tento produkt obsahuje softvér vyvinutý projektom OpenSSL Project na použitie v OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Adresár</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Toto sú vaše adresy mosVantrel na prijímanie platieb. Každému odosielateľovi môžete dať inú adresu, aby ste vedeli, kto vám platí.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Dvojitým kliknutím upravíte adresu alebo označenie</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Vytvoriť novú adresu</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Nová adresa</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Skopírovať vybranú adresu do systémovej schránky</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Kopírovať adresu</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Zobraziť &amp;QR kód</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Podpísať správu a preukázať tak, že vlastníte adresu mosVantrel</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Podpísať &amp;správu</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Overiť správu a uistiť sa tak, že bola podpísaná zadanou adresou mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Overiť správu</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Odstrániť vybranú adresu zo zoznamu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Vymazať</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Kopírovať o&amp;značenie</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upraviť</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Exportovať údaje adresára</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Súbor s hodnotami oddelenými čiarkami (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Chyba pri exporte</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Do súboru %1 sa nepodarilo zapisovať.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Označenie</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(bez označenia)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Dialóg hesla</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Zadajte heslo</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Nové heslo</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Zopakujte nové heslo</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Slúži na zablokovanie jednoduchého odosielania peňazí, ak je účet operačného systému napadnutý. Neposkytuje skutočné zabezpečenie.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Len pre staking</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Zadajte nové heslo k peňaženke.&lt;br/&gt;Použite heslo zložené z &lt;b&gt;aspoň 10 náhodných znakov&lt;/b&gt; alebo &lt;b&gt;aspoň ôsmich slov&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Zašifrovať peňaženku</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Na túto operáciu je potrebné heslo k peňaženke, aby sa dala odomknúť.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Odomknúť peňaženku</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Na túto operáciu je potrebné heslo k peňaženke, aby sa dala dešifrovať.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Dešifrovať peňaženku</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Zmeniť heslo</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Zadajte staré a nové heslo k peňaženke.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Potvrdiť zašifrovanie peňaženky</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Upozornenie: Ak peňaženku zašifrujete a stratíte heslo, &lt;b&gt;PRÍDETE O VŠETKY SVOJE MINCE&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Naozaj chcete peňaženku zašifrovať?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Zašifrovanie peňaženky zlyhalo</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Peňaženka je zašifrovaná</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel sa teraz zatvorí, aby dokončil šifrovanie. Pamätajte, že zašifrovanie peňaženky nedokáže úplne ochrániť vaše mince pred krádežou škodlivým softvérom, ktorý by napadol váš počítač.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>DÔLEŽITÉ: Všetky predchádzajúce zálohy súboru peňaženky by ste mali nahradiť novo vytvoreným zašifrovaným súborom peňaženky. Z bezpečnostných dôvodov budú predchádzajúce zálohy nezašifrovaného súboru peňaženky nepoužiteľné, len čo začnete používať novú, zašifrovanú peňaženku.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Zašifrovanie peňaženky zlyhalo kvôli internej chybe. Vaša peňaženka nebola zašifrovaná.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Odomknutie peňaženky zlyhalo</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>Heslo zadané na dešifrovanie peňaženky nie je správne.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Dešifrovanie peňaženky zlyhalo</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Heslo k peňaženke bolo úspešne zmenené.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Upozornenie: Je zapnutý Caps Lock!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Prehliadač blokov</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portál&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videá&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Fórum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Sociálne siete&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Prieskumník&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Web&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Nástenka&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Obchod&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Prieskumník blokov</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Prejsť na blok</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Výška bloku:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Hash bloku:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Merkleov koreň:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce bloku:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits bloku:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Časová pečiatka:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Obtiažnosť bloku:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Dekódovať transakciu</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID transakcie:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Hodnota výstupov:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Poplatky:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Výstupy:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Vstupy:</translation>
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
        <translation>Peňaženka</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Prehľad</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Zobraziť celkový prehľad peňaženky</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Odoslať</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Odoslať mince na adresu mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>Pr&amp;ijať</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Zobraziť zoznam adries na prijímanie platieb</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transakcie</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Prechádzať históriu transakcií</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>&amp;Adresár</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Upraviť zoznam uložených adries a označení</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>Od&amp;kazy</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Preskúmať odkazy</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ukončiť</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Ukončiť aplikáciu</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;O aplikácii mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Zobraziť informácie o aplikácii mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Zobraziť informácie o Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>Mo&amp;žnosti...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Upraviť možnosti nastavenia aplikácie mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Zobraziť / skryť</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>&amp;Zašifrovať peňaženku...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Zašifrovať alebo dešifrovať peňaženku</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>&amp;Zálohovať peňaženku...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Zálohovať peňaženku na iné miesto</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>Zmeniť &amp;heslo...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Zmeniť heslo na šifrovanie peňaženky</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>&amp;Odomknúť peňaženku...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Odomknúť peňaženku</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>Za&amp;mknúť peňaženku</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Zamknúť peňaženku</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Podpísať &amp;správu...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>O&amp;veriť správu...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportovať...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Exportovať údaje z aktuálnej karty do súboru</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>&amp;Ladiaca konzola</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Otvoriť konzolu na ladenie a diagnostiku</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Nastavenia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Panel kariet</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>Klient mosVantrel</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnet]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Spracovanie URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>URI sa nedá spracovať! Príčinou môže byť neplatná adresa mosVantrel alebo chybné parametre URI.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Zálohovať peňaženku</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Údaje peňaženky (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Zálohovanie zlyhalo</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Pri ukladaní údajov peňaženky na nové miesto sa vyskytla chyba.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n aktívne spojenie so sieťou mosVantrel</numerusform>
            <numerusform>%n aktívne spojenia so sieťou mosVantrel</numerusform>
            <numerusform>%n aktívnych spojení so sieťou mosVantrel</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Synchronizácia so sieťou...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>zostáva ~%n blok</numerusform>
            <numerusform>zostávajú ~%n bloky</numerusform>
            <numerusform>zostáva ~%n blokov</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Stiahnutých %1 z %2 blokov histórie transakcií (hotovo %3%).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Stiahnutých %1 blokov histórie transakcií.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuálne</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Dobieha sa...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Posledný prijatý blok bol vytvorený %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Peňaženka je &lt;b&gt;zašifrovaná&lt;/b&gt; a momentálne &lt;b&gt;odomknutá&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Peňaženka je &lt;b&gt;zašifrovaná&lt;/b&gt; a momentálne &lt;b&gt;zamknutá&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Staking.&lt;br&gt;Vaša váha je %1&lt;br&gt;Váha siete je %2&lt;br&gt;Očakávaný čas do získania odmeny je %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Staking neprebieha, pretože peňaženka je zamknutá</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Staking neprebieha, pretože peňaženka je offline</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Staking neprebieha, pretože peňaženka sa synchronizuje</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Staking neprebieha, pretože nemáte dozreté mince</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Staking neprebieha</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Táto transakcia prekračuje limit veľkosti. Stále ju môžete odoslať za poplatok %1, ktorý dostanú uzly spracúvajúce vašu transakciu a ktorý pomáha podporovať sieť. Chcete zaplatiť poplatok?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Potvrdiť transakčný poplatok</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Odoslaná transakcia</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Prichádzajúca transakcia</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Dátum: %1
Suma: %2
Typ: %3
Adresa: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Vyskytla sa závažná chyba. mosVantrel už nemôže bezpečne pokračovať a ukončí sa.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>pred %n sekundou</numerusform>
            <numerusform>pred %n sekundami</numerusform>
            <numerusform>pred %n sekundami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>pred %n minútou</numerusform>
            <numerusform>pred %n minútami</numerusform>
            <numerusform>pred %n minútami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>pred %n hodinou</numerusform>
            <numerusform>pred %n hodinami</numerusform>
            <numerusform>pred %n hodinami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>pred %n dňom</numerusform>
            <numerusform>pred %n dňami</numerusform>
            <numerusform>pred %n dňami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekúnd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minúta</numerusform>
            <numerusform>%n minúty</numerusform>
            <numerusform>%n minút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodín</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n deň</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Upozornenie siete</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Správa mincí</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Množstvo:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bajty:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Suma:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorita:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Poplatok:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Malý výstup:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Po poplatku:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Výdavok:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>(zrušiť) výber všetkých</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Stromový režim</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Režim zoznamu</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Potvrdenia</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potvrdené</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Váha</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Označenie</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorita</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopírovať adresu</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopírovať označenie</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopírovať sumu</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopírovať ID transakcie</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopírovať množstvo</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopírovať poplatok</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopírovať sumu po poplatku</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopírovať bajty</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopírovať prioritu</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopírovať malý výstup</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopírovať výdavok</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>najvyššia</translation>
    </message>
    <message>
        <source>high</source>
        <translation>vysoká</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>stredne vysoká</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>stredná</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>stredne nízka</translation>
    </message>
    <message>
        <source>low</source>
        <translation>nízka</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>najnižšia</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>áno</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Toto označenie sa sfarbí na červeno, ak je veľkosť transakcie väčšia ako 10000 bajtov.

 To znamená, že je potrebný poplatok aspoň %1 za kB.

 Môže sa líšiť o +/- 1 bajt na vstup.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Transakcie s vyššou prioritou sa do bloku dostanú s väčšou pravdepodobnosťou.

Toto označenie sa sfarbí na červeno, ak je priorita nižšia ako „stredná“.

 To znamená, že je potrebný poplatok aspoň %1 za kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Toto označenie sa sfarbí na červeno, ak niektorý príjemca dostane sumu menšiu ako %1.

 To znamená, že je potrebný poplatok aspoň %2. 

 Sumy nižšie ako 0,546-násobok minimálneho poplatku za prenos sa zobrazujú ako PRACH.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Toto označenie sa sfarbí na červeno, ak je výdavok menší ako %1.

 To znamená, že je potrebný poplatok aspoň %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(bez označenia)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(výdavok)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>výdavok z %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Upraviť adresu</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Označenie</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Označenie priradené k tejto položke adresára</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresa</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Adresa priradená k tejto položke adresára. Dá sa zmeniť len pri adresách na odosielanie.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Nová adresa na prijímanie</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Nová adresa na odosielanie</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Upraviť adresu na prijímanie</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Upraviť adresu na odosielanie</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Zadaná adresa „%1“ nie je platná adresa mosVantrel.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Zadaná adresa „%1“ sa už nachádza v adresári.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Peňaženku sa nepodarilo odomknúť.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Vytvorenie nového kľúča zlyhalo.</translation>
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
        <translation>verzia</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Použitie:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>možnosti príkazového riadka</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Možnosti používateľského rozhrania</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Nastaviť jazyk, napríklad „de_DE“ (predvolené: jazyk systému)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Spustiť minimalizované</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Zobraziť úvodnú obrazovku pri spustení (predvolené: 1)</translation>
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
        <translation>&amp;Hlavné</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Voliteľný transakčný poplatok za kB, ktorý pomáha zaistiť rýchle spracovanie vašich transakcií. Väčšina transakcií má 1 kB. Odporúčaný poplatok je 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Platiť &amp;transakčný poplatok</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Rezervovaná suma sa nezúčastňuje na stakingu, a preto je kedykoľvek k dispozícii.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezerva</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Automaticky spustiť mosVantrel po prihlásení do systému.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>Sp&amp;ustiť mosVantrel po prihlásení do systému</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Pri vypnutí odpojiť databázy blokov a adries. Dajú sa potom presunúť do iného dátového adresára, vypnutie sa však spomalí. Peňaženka sa odpája vždy.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>O&amp;dpojiť databázy pri vypnutí</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Sieť</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Automaticky otvoriť port klienta mosVantrel na smerovači. Funguje len vtedy, ak váš smerovač podporuje UPnP a je zapnuté.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Mapovať port pomocou &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Pripojiť sa k sieti mosVantrel cez proxy SOCKS (napr. pri pripojení cez Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>Pripojiť &amp;cez proxy SOCKS:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP adresa proxy:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>IP adresa proxy (napr. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Po&amp;rt:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Port proxy (napr. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>&amp;Verzia SOCKS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Verzia SOCKS proxy (napr. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Po minimalizovaní okna zobraziť len ikonu v oblasti oznámení.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimalizovať do oblasti oznámení namiesto panela úloh</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Pri zatvorení okna aplikáciu minimalizovať namiesto ukončenia. Keď je táto možnosť zapnutá, aplikácia sa ukončí len po výbere položky Ukončiť v ponuke.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>M&amp;inimalizovať pri zatvorení</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>Zo&amp;brazenie</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Jazyk používateľského rozhrania:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Tu môžete nastaviť jazyk používateľského rozhrania. Nastavenie sa prejaví po reštarte aplikácie mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>Jed&amp;notka na zobrazenie súm:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Vyberte predvolenú jednotku, ktorá sa zobrazí v rozhraní a pri odosielaní mincí.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Či sa majú v zozname transakcií zobrazovať adresy mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Zobraziť &amp;adresy v zozname transakcií</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Či sa majú zobrazovať funkcie správy mincí.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Použiť</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predvolené</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Toto nastavenie sa prejaví po reštarte aplikácie mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Zadaná adresa proxy je neplatná.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Zobraziť funkcie správy &amp;mincí</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>Zobrazené informácie môžu byť neaktuálne. Po nadviazaní spojenia sa vaša peňaženka automaticky synchronizuje so sieťou mosVantrel, tento proces však ešte nie je dokončený.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Spolu:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Váš aktuálny celkový zostatok</translation>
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
        <translation>Súčet mincí, ktoré sú v stakingu a zatiaľ sa nezapočítavajú do aktuálneho zostatku</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Čakajúce:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Súčet transakcií, ktoré ešte neboli potvrdené a zatiaľ sa nezapočítavajú do aktuálneho zostatku</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>K dispozícii:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Váš aktuálny disponibilný zostatok</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Nedozreté:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Vyťažený zostatok, ktorý ešte nedozrel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nedávne transakcie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>nesynchronizované</translation>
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
        <translation>mosVantrel – ladiace okno</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informácie</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>Jadro mosVantrel</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Názov klienta</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>neuvedené</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Verzia klienta</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Použitá verzia OpenSSL</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Dátum zostavenia</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Čas spustenia</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieť</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Počet spojení</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>V testovacej sieti</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Reťazec blokov</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Aktuálny počet blokov</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Odhadovaný celkový počet blokov</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Čas posledného bloku</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Súbor ladiaceho záznamu</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Otvoriť súbor ladiaceho záznamu mosVantrel z aktuálneho dátového adresára. Pri veľkých súboroch to môže trvať niekoľko sekúnd.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Možnosti príkazového riadka</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Zobraziť pomocníka mosVantrel-Qt so zoznamom možností príkazového riadka mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Zobraziť</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konzola</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Vymazať konzolu</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Vitajte v konzole RPC mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Históriou sa pohybujete šípkami nahor a nadol, obrazovku vymažete klávesmi &lt;b&gt;Ctrl-L&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Napíšte &lt;b&gt;help&lt;/b&gt; pre prehľad dostupných príkazov.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Chyba syntaxe: nespárované &apos; alebo &quot;</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Odoslať mince</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Funkcie správy mincí</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Vstupy...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Vybrané automaticky</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Nedostatok prostriedkov!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Množstvo:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bajty:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Suma:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorita:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>stredná</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Poplatok:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Malý výstup:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Po poplatku:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Výdavok</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Vrátiť výdavok</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Vlastná adresa pre výdavok</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Rozdeliť blok</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Počet blokov na vytvorenie:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Veľkosť bloku:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Odoslať viacerým príjemcom naraz</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Pridať &amp;príjemcu</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Odstrániť všetky polia transakcie</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Vymazať &amp;všetko</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Zostatok:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>Potvrdiť odoslanie</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>O&amp;doslať</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Zadajte adresu mosVantrel (napr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Počet blokov na vytvorenie</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopírovať množstvo</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopírovať sumu</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopírovať poplatok</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopírovať sumu po poplatku</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopírovať bajty</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopírovať prioritu</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopírovať malý výstup</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopírovať výdavok</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Nástroj na rozdelenie bloku nefunguje s viacerými adresami. Skúste to znova.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Nástroj na rozdelenie bloku dokáže z tejto sumy vytvoriť najviac %1 blokov. Skúste to znova.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; v %4 blokoch po %5 na %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; na %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Potvrdiť odoslanie mincí</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Naozaj chcete odoslať %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Suma na zaplatenie musí byť väčšia ako 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Adresa príjemcu nie je platná, skontrolujte ju.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Suma prekračuje váš zostatok.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Celková suma spolu s transakčným poplatkom %1 prekračuje váš zostatok.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Našla sa duplicitná adresa. Na každú adresu môžete pri jednom odoslaní poslať mince len raz.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Chyba: Vytvorenie transakcie zlyhalo.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Chyba: Transakcia bola odmietnutá. Môže sa to stať, ak niektoré mince vo vašej peňaženke už boli minuté, napríklad ak ste použili kópiu súboru wallet.dat a mince boli minuté v kópii, ale tu neboli označené ako minuté.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Nemožno naraz použiť vlastnú adresu pre výdavok a vrátenie výdavku. Skúste to znova.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>UPOZORNENIE: Neplatná adresa mosVantrel</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(bez označenia)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>UPOZORNENIE: neznáma adresa pre výdavok</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>&amp;Komu zaplatiť:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adresa, na ktorú sa má platba odoslať  (napr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Vybrať adresu z adresára</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Vložiť adresu zo schránky</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Odstrániť tohto príjemcu</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Označenie:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Zadajte označenie tejto adresy, aby sa pridala do vášho adresára</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Suma:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Zadajte adresu mosVantrel (napr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Podpisy – podpísať / overiť správu</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Podpísať správu</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Správy môžete podpisovať svojimi adresami a preukázať tak, že ich vlastníte. Dávajte pozor, aby ste nepodpísali nič nejasné, pretože phishingové útoky sa vás môžu pokúsiť oklamať, aby ste na nich podpisom previedli svoju identitu. Podpisujte len úplne podrobné vyhlásenia, s ktorými súhlasíte.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adresa, ktorou sa má správa podpísať (napr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Zadajte adresu mosVantrel (napr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Vybrať adresu z adresára</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Vložiť adresu zo schránky</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Sem zadajte správu, ktorú chcete podpísať</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Kliknutím na „Podpísať správu“ vytvoríte podpis</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Skopírovať aktuálny podpis do systémovej schránky</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Podpísať správu a preukázať tak, že vlastníte túto adresu mosVantrel</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Vymazať všetky polia podpisu správy</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Vymazať &amp;všetko</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Overiť správu</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Na overenie správy zadajte nižšie podpisujúcu adresu, správu (dbajte na to, aby ste presne skopírovali zalomenia riadkov, medzery, tabulátory atď.) a podpis. Dávajte pozor, aby ste do podpisu nevkladali viac, než obsahuje samotná podpísaná správa, aby vás neoklamal útok typu man-in-the-middle.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adresa, ktorou bola správa podpísaná (napr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Zadajte podpis mosVantrel</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Overiť správu a uistiť sa, že bola podpísaná zadanou adresou mosVantrel</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Vymazať všetky polia overenia správy</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Zadaná adresa je neplatná.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Skontrolujte adresu a skúste to znova.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Zadaná adresa neodkazuje na žiadny kľúč.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Odomknutie peňaženky bolo zrušené.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Súkromný kľúč pre zadanú adresu nie je k dispozícii.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Podpísanie správy zlyhalo.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Správa bola podpísaná.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Podpis sa nepodarilo dekódovať.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Skontrolujte podpis a skúste to znova.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Podpis nezodpovedá odtlačku správy.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Overenie správy zlyhalo.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Správa bola overená.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Otvorené do %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Otvorené pre %n blok</numerusform>
            <numerusform>Otvorené pre %n bloky</numerusform>
            <numerusform>Otvorené pre %n blokov</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>v konflikte</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/offline</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/nepotvrdené</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, zatiaľ nebolo úspešne rozoslané</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, rozoslané cez %n uzol</numerusform>
            <numerusform>, rozoslané cez %n uzly</numerusform>
            <numerusform>, rozoslané cez %n uzlov</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Vytvorené</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznáme</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Komu</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>vlastná adresa</translation>
    </message>
    <message>
        <source>label</source>
        <translation>označenie</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kredit</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>dozrie o %n blok</numerusform>
            <numerusform>dozrie o %n bloky</numerusform>
            <numerusform>dozrie o %n blokov</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>neprijaté</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debet</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Transakčný poplatok</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Čistá suma</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Správa</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentár</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakcie</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Vytvorené mince musia pred minutím dozrieť %1 blokov. Keď ste tento blok vytvorili, bol rozoslaný do siete, aby sa pridal do reťazca blokov. Ak sa do reťazca nedostane, jeho stav sa zmení na „neprijaté“ a nebude sa dať minúť. Občas sa to môže stať, ak iný uzol vytvorí blok v priebehu niekoľkých sekúnd od vášho.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Ladiace informácie</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transakcia</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Vstupy</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>true</source>
        <translation>pravda</translation>
    </message>
    <message>
        <source>false</source>
        <translation>nepravda</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n potvrdenie</numerusform>
            <numerusform>%n potvrdenia</numerusform>
            <numerusform>%n potvrdení</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Podrobnosti transakcie</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Tento panel zobrazuje podrobný popis transakcie</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Otvorené do %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Otvorené ešte pre %n blok</numerusform>
            <numerusform>Otvorené ešte pre %n bloky</numerusform>
            <numerusform>Otvorené ešte pre %n blokov</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Nepotvrdené</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>V konflikte</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Tento blok nedostali žiadne iné uzly a pravdepodobne nebude prijatý!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Vytvorené, ale neprijaté</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Vyťažené</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Odoslané na</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Prijaté na</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Prijaté od</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Platba sebe samému</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(neuvedené)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Stav transakcie. Podržaním kurzora nad týmto poľom zobrazíte počet potvrdení.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Dátum a čas prijatia transakcie.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Typ transakcie.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Cieľová adresa transakcie.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Suma odobraná zo zostatku alebo k nemu pridaná.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Potvrdené (%n potvrdenie)</numerusform>
            <numerusform>Potvrdené (%n potvrdenia)</numerusform>
            <numerusform>Potvrdené (%n potvrdení)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Nedozreté (%n potvrdenie, bude k dispozícii po %1)</numerusform>
            <numerusform>Nedozreté (%n potvrdenia, bude k dispozícii po %1)</numerusform>
            <numerusform>Nedozreté (%n potvrdení, bude k dispozícii po %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Potvrdzuje sa (%n z %1 odporúčaných potvrdení)</numerusform>
            <numerusform>Potvrdzuje sa (%n z %1 odporúčaných potvrdení)</numerusform>
            <numerusform>Potvrdzuje sa (%n z %1 odporúčaných potvrdení)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Tento týždeň</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Tento mesiac</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Minulý mesiac</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Tento rok</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Rozsah...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Prijaté na</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Odoslané na</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Sebe samému</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Vyťažené</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Iné</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Zadajte adresu alebo označenie na vyhľadanie</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Min. suma</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopírovať adresu</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopírovať označenie</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopírovať sumu</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopírovať ID transakcie</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Upraviť označenie</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Zobraziť podrobnosti transakcie</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Exportovať údaje transakcií</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Súbor s hodnotami oddelenými čiarkami (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potvrdené</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Označenie</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Chyba pri exporte</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Do súboru %1 sa nepodarilo zapisovať.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rozsah:</translation>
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
        <translation>Odosiela sa...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Upozornenie: Skontrolujte, či sú dátum a čas vo vašom počítači správne! Ak sú hodiny nesprávne, mosVantrel nebude fungovať správne.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>UPOZORNENIE: Zistilo sa porušenie synchronizovaného kontrolného bodu, bolo však preskočené!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Upozornenie: Táto verzia je zastaraná, je potrebná aktualizácia!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Upozornenie: Na disku je málo miesta!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>UPOZORNENIE: Našiel sa neplatný kontrolný bod! Zobrazené transakcie nemusia byť správne! Možno budete musieť aktualizovať alebo upozorniť vývojárov.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Na tomto počítači sa nedá naviazať na %s. mosVantrel je pravdepodobne už spustený.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Na tomto počítači sa nedá naviazať na %s (naviazanie vrátilo chybu %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Opätovné prehľadávanie...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Chyba: Peňaženka je zamknutá, transakciu nemožno vytvoriť  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Chyba: Peňaženka je odomknutá len pre staking, transakciu nemožno vytvoriť.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Chyba: Táto transakcia vyžaduje transakčný poplatok aspoň %s kvôli svojej sume, zložitosti alebo použitiu nedávno prijatých prostriedkov  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Chyba: Vytvorenie transakcie zlyhalo  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Odosiela sa...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Chyba: Transakcia bola odmietnutá.  Môže sa to stať, ak niektoré mince vo vašej peňaženke už boli minuté, napríklad ak ste použili kópiu súboru wallet.dat a mince boli minuté v kópii, ale tu neboli označené ako minuté.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Neplatná suma</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Nedostatok prostriedkov</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Upozornenie: Súbor peňaženky sa po zašifrovaní nepodarilo prepísať; môže stále obsahovať nezašifrované kľúče.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Upozornenie: Záznamy databázy sa po zašifrovaní nepodarilo vymazať; môžu stále obsahovať nezašifrované kľúče.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Každá staršia záloha peňaženky stále obsahuje jej kľúče nezašifrované: vytvorte novú zálohu a staré zničte.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Tento pomocník</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Zadať konfiguračný súbor (predvolené: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Zadať súbor pid (predvolené: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Zadať súbor peňaženky (v rámci dátového adresára)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Nastaviť veľkosť vyrovnávacej pamäte databázy v megabajtoch (predvolené: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Nastaviť veľkosť diskového záznamu databázy v megabajtoch (predvolené: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Zadať časový limit spojenia v milisekundách (predvolené: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Pripojiť cez proxy SOCKS</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Vybrať verziu proxy SOCKS, ktorá sa má použiť (4-5, predvolené: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Použiť proxy na prístup ku skrytým službám Tor (predvolené: rovnaké ako -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Povoliť vyhľadávanie DNS pre -addnode, -seednode a -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Počúvať spojenia na &lt;port&gt; (predvolené: 56740 alebo testnet: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Udržiavať najviac &lt;n&gt; spojení s partnermi (predvolené: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Pridať uzol, ku ktorému sa pripojiť, a pokúsiť sa udržať spojenie otvorené</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Pripojiť sa len k zadaným uzlom</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Pripojiť sa k uzlu, získať adresy partnerov a odpojiť sa</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Zadať vlastnú verejnú adresu</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Pripájať sa len k uzlom v sieti &lt;net&gt; (IPv4, IPv6 alebo Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Zistiť vlastnú IP adresu (predvolené: 1 pri počúvaní a bez -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Prijímať spojenia zvonka (predvolené: 1, ak nie je zadané -proxy ani -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Naviazať na zadanú adresu. Pre IPv6 použite zápis [host]:port</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Hľadať partnerov pomocou vyhľadávania DNS (predvolené: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Vložiť mince do stakingu na podporu siete a získavať odmenu (predvolené: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Synchronizovať čas s ostatnými uzlami. Vypnite, ak je čas vo vašom systéme presný, napr. pri synchronizácii cez NTP (predvolené: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Pravidlá synchronizácie kontrolných bodov (predvolené: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Prah na odpojenie zle sa správajúcich partnerov (predvolené: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Počet sekúnd, počas ktorých sa zle sa správajúci partneri nemôžu znova pripojiť (predvolené: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Maximálna prijímacia vyrovnávacia pamäť na spojenie, &lt;n&gt;*1000 bajtov (predvolené: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Maximálna odosielacia vyrovnávacia pamäť na spojenie, &lt;n&gt;*1000 bajtov (predvolené: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Odpojiť databázy blokov a adries. Predlžuje čas vypnutia (predvolené: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Poplatok za kB pridávaný k transakciám, ktoré odosielate</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Prijímať príkazy z príkazového riadka a JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Použiť testovaciu sieť</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Vypisovať ďalšie ladiace informácie. Zahŕňa všetky ostatné možnosti -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Vypisovať ďalšie ladiace informácie o sieti</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Pridať pred ladiaci výstup časovú pečiatku</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Zmenšiť súbor debug.log pri spustení klienta (predvolené: 1 bez -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Posielať trasovacie/ladiace informácie do konzoly namiesto súboru debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Používateľské meno pre spojenia JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Heslo pre spojenia JSON-RPC</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Povoliť spojenia JSON-RPC zo zadanej IP adresy</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Posielať príkazy uzlu bežiacemu na &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Spustiť príkaz, keď sa zmení najlepší blok (%s v príkaze sa nahradí hashom bloku)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Spustiť príkaz, keď sa zmení transakcia v peňaženke (%s v príkaze sa nahradí TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Vyžadovať potvrdenia pre výdavok (predvolené: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Vynútiť, aby skripty transakcií používali kanonické operátory PUSH (predvolené: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Spustiť príkaz pri prijatí relevantného upozornenia (%s v príkaze sa nahradí správou)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Aktualizovať peňaženku na najnovší formát</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Nastaviť veľkosť zásoby kľúčov na &lt;n&gt; (predvolené: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Znova prehľadať reťazec blokov a nájsť chýbajúce transakcie peňaženky</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Pokúsiť sa obnoviť súkromné kľúče z poškodeného súboru wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Koľko blokov sa má pri spustení skontrolovať (predvolené: 2500, 0 = všetky)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Ako dôkladné je overovanie blokov (0-6, predvolené: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importuje bloky z externého súboru blk000?.dat</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Nastaviť minimálnu veľkosť bloku v bajtoch (predvolené: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Nastaviť maximálnu veľkosť transakcií s vysokou prioritou/nízkym poplatkom v bajtoch (predvolené: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Použiť OpenSSL (https) pre spojenia JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Súbor certifikátu servera (predvolené: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Súkromný kľúč servera (predvolené: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Prijateľné šifry (predvolené: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Možnosti:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Možnosti vytvárania blokov:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>Možnosti SSL: (pokyny na nastavenie SSL nájdete na Caldrix Wiki)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Neplatná suma pre -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Upozornenie: -paytxfee je nastavené veľmi vysoko! Toto je transakčný poplatok, ktorý zaplatíte, ak odošlete transakciu.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Neplatná suma pre -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Peňaženka %s sa nachádza mimo dátového adresára %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Nedá sa uzamknúť dátový adresár %s.  mosVantrel je pravdepodobne už spustený.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Neplatný port pre %s: &apos;%s&apos; (povolené sú 1 až 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Overuje sa integrita databázy...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Chyba pri inicializácii databázového prostredia %s! Na obnovenie ZÁLOHUJTE TENTO ADRESÁR a potom z neho odstráňte všetko okrem súboru wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Požadovaná neznáma verzia proxy -socks: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>V -onlynet je zadaná neznáma sieť: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Neplatná adresa -proxy: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Neplatná adresa -tor: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Nedá sa preložiť adresa -bind: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Nepodarilo sa počúvať na žiadnom porte. Ak to chcete, použite -listen=0.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Nedá sa preložiť adresa -externalip: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Neplatná suma pre -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Kontrolný bod sa nepodarilo podpísať, nesprávny checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Načítava sa index blokov...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Chyba pri načítaní blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importuje sa dátový súbor reťazca blokov.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Súbor blokov %s sa nedá otvoriť na import</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Zo súborov -loadblock neboli importované žiadne bloky</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importuje sa zavádzací dátový súbor reťazca blokov.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Načítavajú sa adresy...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Chyba: uzol sa nepodarilo spustiť</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Načítanie dokončené</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Chyba pri načítaní wallet.dat: Peňaženka je poškodená</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Upozornenie: chyba pri čítaní wallet.dat! Všetky kľúče boli prečítané správne, ale údaje transakcií alebo položky adresára môžu chýbať alebo byť nesprávne.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Chyba pri načítaní wallet.dat: Peňaženka vyžaduje novšiu verziu mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Peňaženku bolo potrebné prepísať: dokončite to reštartovaním mosVantrel</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Chyba pri načítaní wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Verziu peňaženky nemožno znížiť</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Nedá sa zapísať predvolená adresa</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Upozornenie: Súbor wallet.dat je poškodený, údaje boli zachránené! Pôvodný wallet.dat bol uložený ako wallet.{timestamp}.bak v %s; ak je váš zostatok alebo transakcie nesprávne, obnovte ich zo zálohy.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>Súbor wallet.dat je poškodený, záchrana zlyhala</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Načítava sa peňaženka...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>V konfiguračnom súbore musíte nastaviť rpcpassword=&lt;password&gt;:
%s
Ak súbor neexistuje, vytvorte ho s oprávnením na čítanie len pre vlastníka.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Na použitie možnosti %s</translation>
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
        <translation>%s, v konfiguračnom súbore musíte nastaviť rpcpassword:
 %s
Odporúčame použiť toto náhodné heslo:
rpcuser=mosVantrelrpc
rpcpassword=%s
(toto heslo si nemusíte pamätať)
Používateľské meno a heslo NESMÚ byť rovnaké.
Ak súbor neexistuje, vytvorte ho s oprávnením na čítanie len pre vlastníka.
Odporúčame tiež nastaviť alertnotify, aby ste boli upozornení na problémy;
napríklad: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Pri nastavovaní portu RPC %u na počúvanie na IPv6 sa vyskytla chyba, prechádza sa späť na IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Pri nastavovaní portu RPC %u na počúvanie na IPv4 sa vyskytla chyba: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Zadať dátový adresár (predvolené: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Hľadať partnerov pomocou internet relay chat (predvolené: 0 alebo testnet: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Pri vytváraní transakcií ignorovať vstupy s hodnotou nižšou ako táto (predvolené: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Počúvať spojenia JSON-RPC na &lt;port&gt; (predvolené: 22246 alebo testnet: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Nastaviť maximálnu veľkosť bloku v bajtoch (predvolené: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Súbor blokov %s je poškodený: %s. Obnovte priečinok údajov zo zálohy alebo odstráňte súbory blokov (blk0001.dat a nasledujúce) spolu s databázou indexu blokov %s, aby sa reťazec blokov stiahol znova.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Databázu indexu blokov %s nemožno použiť: %s. Obnovte priečinok údajov zo zálohy alebo odstráňte %s spolu so súbormi blokov (blk0001.dat a nasledujúce), aby sa reťazec blokov stiahol znova.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Na disku s dátovým adresárom %s zostáva príliš málo miesta: voľných %llu kB, potrebných je aspoň %llu kB. Uvoľnite miesto a spustite mosVantrel znova.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>Zadané rpcpassword je rovnaké ako rpcuser, čo nie je povolené: zvoľte iné.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Upozornenie: Počet poškodených kľúčov peňaženky, ktoré nemôžu podpisovať: %u; obnovte peňaženku zo zálohy.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Súbor peňaženky %s je odkaz na %s, ktorý neexistuje. Na jeho mieste sa nová peňaženka nevytvorí: obnovte cieľ odkazu alebo odkaz odstráňte a začnite novú peňaženku.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Súbor peňaženky %s sa nedá čítať a zapisovať: %s</translation>
    </message>
</context>
</TS>
