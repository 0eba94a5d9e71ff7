<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>Pri mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; versio&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Kopirajto © 2014-2026 La programistoj de mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Ĉi tio estas eksperimenta programaro.

Distribuata laŭ la programara permesilo MIT; vidu la kunsenditan dosieron COPYING.

Ĉi tiu produkto enhavas programaron evoluigitan de la projekto OpenSSL por uzo en la OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Adresaro</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Jen viaj mosVantrel-adresoj por ricevi pagojn. Vi povas doni malsaman adreson al ĉiu sendanto, por scii, kiu pagas al vi.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Duoble alklaku por redakti la adreson aŭ etikedon</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Krei novan adreson</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Nova adreso</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Kopii la elektitan adreson al la tondujo de la sistemo</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Kopii adreson</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Montri &amp;QR-kodon</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Subskribi mesaĝon por pruvi, ke vi posedas mosVantrel-adreson</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Subskribi &amp;mesaĝon</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Kontroli mesaĝon por certigi, ke ĝi estis subskribita per difinita mosVantrel-adreso</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Kon&amp;troli mesaĝon</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Forigi la elektitan adreson el la listo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Forigi</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Kopii &amp;etikedon</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redakti</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Eksporti la adresaron</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Dosiero kun komoj kiel apartigiloj (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Eraro dum eksportado</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Ne eblis skribi al la dosiero %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Etikedo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adreso</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sen etikedo)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Pasfrazo</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Enigu la pasfrazon</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Nova pasfrazo</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Ripetu la novan pasfrazon</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Malhelpas simplajn elspezojn, se la sistema konto estas kompromitita. Ne donas veran sekurecon.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Nur por stakado</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Enigu la novan pasfrazon de la monujo.&lt;br/&gt;Uzu pasfrazon de &lt;b&gt;10 aŭ pli hazardaj signoj&lt;/b&gt; aŭ de &lt;b&gt;ok aŭ pli vortoj&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Ĉifri la monujon</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Ĉi tiu ago bezonas la pasfrazon de via monujo por malŝlosi ĝin.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Malŝlosi la monujon</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Ĉi tiu ago bezonas la pasfrazon de via monujo por malĉifri ĝin.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Malĉifri la monujon</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Ŝanĝi la pasfrazon</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Enigu la malnovan kaj la novan pasfrazojn de la monujo.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Konfirmi ĉifradon de la monujo</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Averto: se vi ĉifras vian monujon kaj perdas la pasfrazon, vi &lt;b&gt;PERDOS ĈIUJN VIAJN MONEROJN&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Ĉu vi certe volas ĉifri vian monujon?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Ĉifrado de la monujo malsukcesis</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>La enigitaj pasfrazoj ne kongruas.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>La monujo estas ĉifrita</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel nun fermiĝos por fini la ĉifradon. Memoru, ke ĉifrado de la monujo ne plene protektas viajn monerojn kontraŭ ŝtelo de malica programaro, kiu infektus vian komputilon.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>GRAVE: ĉiujn antaŭajn savkopiojn de via monujodosiero anstataŭigu per la nova, ĉifrita dosiero. Pro sekureco, antaŭaj savkopioj de la neĉifrita dosiero iĝos senutilaj, tuj kiam vi ekuzos la novan, ĉifritan monujon.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Ĉifrado de la monujo malsukcesis pro interna eraro. Via monujo ne estis ĉifrita.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Malŝlosado de la monujo malsukcesis</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>La enigita pasfrazo por malĉifri la monujon estas malĝusta.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Malĉifrado de la monujo malsukcesis</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>La pasfrazo de la monujo estis sukcese ŝanĝita.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Averto: la majuskla baskulo estas aktiva!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Bloka esplorilo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portalo&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Filmetoj&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forumo&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Sociaj retoj&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Babilejo&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Esplorilo&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Retejo&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Mikroblogo&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Mesaĝilo&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Afiŝtabulo&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blogo&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trade&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Komerco&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Bloka esplorilo</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Iri al bloko</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Alteco de la bloko:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Haketaĵo de la bloko:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Merkle-radiko de la bloko:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce de la bloko:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits de la bloko:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Tempostampo de la bloko:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Malfacileco de la bloko:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Malkodi transakcion</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>Identigilo de la transakcio:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Elira valoro:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Kotizoj:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Eligoj:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Enigoj:</translation>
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
        <translation>Monujo</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Superrigardo</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Montri ĝeneralan superrigardon de la monujo</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>Se&amp;ndi</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Sendi monerojn al mosVantrel-adreso</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Ricevi</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Montri la liston de adresoj por ricevi pagojn</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transakcioj</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Foliumi la historion de transakcioj</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>&amp;Adresaro</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Redakti la liston de konservitaj adresoj kaj etikedoj</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Ligiloj</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Esplori ligilojn</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>El&amp;iri</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Eliri el la aplikaĵo</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;Pri mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Montri informojn pri mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Pri &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Montri informojn pri Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Agordoj...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Ŝanĝi la agordojn de mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>Mon&amp;tri / kaŝi</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>Ĉi&amp;fri monujon...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Ĉifri aŭ malĉifri la monujon</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>&amp;Savkopii monujon...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Savkopii la monujon al alia loko</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>Ŝanĝi &amp;pasfrazon...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Ŝanĝi la pasfrazon uzatan por ĉifri la monujon</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>&amp;Malŝlosi monujon...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Malŝlosi la monujon</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>Ŝ&amp;losi monujon</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Ŝlosi la monujon</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Subskribi &amp;mesaĝon...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>&amp;Kontroli mesaĝon...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksporti...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Eksporti la datumojn de la nuna langeto al dosiero</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>&amp;Sencimiga konzolo</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Malfermi la konzolon por sencimigo kaj diagnozo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosiero</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>A&amp;gordoj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Helpo</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Langeta ilobreto</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>mosVantrel-kliento</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testreto]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Traktado de URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>Ne eblas analizi la URI! Tio povas esti pro nevalida mosVantrel-adreso aŭ misformitaj parametroj de URI.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Savkopii la monujon</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Monujaj datumoj (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Savkopiado malsukcesis</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Okazis eraro dum konservado de la monujaj datumoj al la nova loko.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n aktiva konekto al la reto mosVantrel</numerusform>
            <numerusform>%n aktivaj konektoj al la reto mosVantrel</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Sinkronigado kun la reto...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n bloko restas</numerusform>
            <numerusform>~%n blokoj restas</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Elŝutis %1 el %2 blokoj de la transakcia historio (%3% farita).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Elŝutis %1 blokojn de la transakcia historio.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Ĝisdata</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Atingante...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>La laste ricevita bloko estis generita %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>La monujo estas &lt;b&gt;ĉifrita&lt;/b&gt; kaj nun &lt;b&gt;malŝlosita&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>La monujo estas &lt;b&gt;ĉifrita&lt;/b&gt; kaj nun &lt;b&gt;ŝlosita&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Stakado.&lt;br&gt;Via pezo estas %1&lt;br&gt;La pezo de la reto estas %2&lt;br&gt;Atendata tempo ĝis rekompenco: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Ne stakas, ĉar la monujo estas ŝlosita</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Ne stakas, ĉar la monujo estas eksterreta</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Ne stakas, ĉar la monujo sinkroniĝas</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Ne stakas, ĉar vi ne havas maturajn monerojn</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Ne stakas</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Ĉi tiu transakcio superas la grandeclimon. Vi tamen povas sendi ĝin kontraŭ kotizo de %1, kiu iras al la nodoj, kiuj traktas vian transakcion, kaj helpas subteni la reton. Ĉu vi volas pagi la kotizon?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Konfirmi la transakcian kotizon</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Sendita transakcio</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Envena transakcio</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Dato: %1
Sumo: %2
Tipo: %3
Adreso: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Okazis fatala eraro. mosVantrel ne plu povas sekure daŭrigi kaj fermiĝos.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>antaŭ %n sekundo</numerusform>
            <numerusform>antaŭ %n sekundoj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>antaŭ %n minuto</numerusform>
            <numerusform>antaŭ %n minutoj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>antaŭ %n horo</numerusform>
            <numerusform>antaŭ %n horoj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>antaŭ %n tago</numerusform>
            <numerusform>antaŭ %n tagoj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekundo</numerusform>
            <numerusform>%n sekundoj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutoj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n horo</numerusform>
            <numerusform>%n horoj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n tago</numerusform>
            <numerusform>%n tagoj</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Reta averto</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Monero-regado</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Kvanto:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bajtoj:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Sumo:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioritato:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Kotizo:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Malalta eligo:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Post kotizo:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Restmono:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>(Mal)elekti ĉiujn</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Arba reĝimo</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Lista reĝimo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Sumo</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Konfirmoj</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Konfirmita</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Pezo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikedo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adreso</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritato</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopii adreson</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopii etikedon</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopii sumon</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopii identigilon de la transakcio</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopii kvanton</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopii kotizon</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopii sumon post kotizo</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopii bajtojn</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopii prioritaton</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopii malaltan eligon</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopii restmonon</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>plej alta</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>mezalta</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>meza</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>mezmalalta</translation>
    </message>
    <message>
        <source>low</source>
        <translation>malalta</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>plej malalta</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>jes</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Ĉi tiu etikedo ruĝiĝas, se la transakcio estas pli granda ol 10000 bajtoj.

 Tio signifas, ke necesas kotizo de almenaŭ %1 po kB.

 Povas varii je +/- 1 bajto po enigo.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Transakcioj kun pli alta prioritato pli facile eniras blokon.

Ĉi tiu etikedo ruĝiĝas, se la prioritato estas malpli ol «meza».

 Tio signifas, ke necesas kotizo de almenaŭ %1 po kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Ĉi tiu etikedo ruĝiĝas, se iu ricevanto ricevas sumon malpli grandan ol %1.

 Tio signifas, ke necesas kotizo de almenaŭ %2. 

 Sumoj sub 0,546-oble la minimuma plusenda kotizo montriĝas kiel POLVO.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Ĉi tiu etikedo ruĝiĝas, se la restmono estas malpli granda ol %1.

 Tio signifas, ke necesas kotizo de almenaŭ %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sen etikedo)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(restmono)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>restmono de %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Redakti adreson</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Etikedo</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>La etikedo ligita al ĉi tiu ero de la adresaro</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adreso</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>La adreso ligita al ĉi tiu ero de la adresaro. Ĝi estas ŝanĝebla nur por sendaj adresoj.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Nova ricevadreso</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Nova sendadreso</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Redakti ricevadreson</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Redakti sendadreson</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>La enigita adreso «%1» ne estas valida mosVantrel-adreso.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>La enigita adreso «%1» jam estas en la adresaro.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Ne eblis malŝlosi la monujon.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Kreado de nova ŝlosilo malsukcesis.</translation>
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
        <translation>Uzado:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>komandliniaj opcioj</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Opcioj de la fasado</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Agordi lingvon, ekzemple «de_DE» (implicite: la lingvo de la sistemo)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Lanĉi minimumigite</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Montri la salutŝildon dum lanĉo (implicite: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Agordoj</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>Ĉ&amp;efa</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Nedeviga transakcia kotizo po kB, kiu helpas, ke viaj transakcioj estu rapide traktataj. Plej multaj transakcioj estas 1 kB. Kotizo de 5.00 estas rekomendata.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Pagi &amp;kotizon de transakcio</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>La rezervita sumo ne partoprenas en stakado kaj tial estas elspezebla iam ajn.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezervo</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Aŭtomate lanĉi mosVantrel post ensaluto en la sistemon.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>&amp;Lanĉi mosVantrel post ensaluto</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Malligi la blokajn kaj adresajn datumbazojn ĉe fermo. Tiel ili povas esti movitaj al alia datumdosierujo, sed la fermo daŭras pli longe. La monujo ĉiam estas malligita.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>&amp;Malligi datumbazojn ĉe fermo</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Reto</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Aŭtomate malfermi la pordon de la mosVantrel-kliento en la enkursigilo. Tio funkcias nur, se via enkursigilo subtenas UPnP kaj ĝi estas ŝaltita.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Mapi pordon per &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Konekti al la reto mosVantrel per SOCKS-prokurilo (ekz. por konekti tra Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>&amp;Konekti per SOCKS-prokurilo:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP de prokurilo:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>IP-adreso de la prokurilo (ekz. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>P&amp;ordo:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Pordo de la prokurilo (ekz. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>&amp;SOCKS-versio:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>SOCKS-versio de la prokurilo (ekz. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenestro</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Montri nur piktogramon en la sistempleto post minimumigo de la fenestro.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimumigi al la sistempleto anstataŭ al la taskopleto</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Minimumigi anstataŭ eliri el la aplikaĵo, kiam la fenestro estas fermita. Kun ĉi tiu opcio la aplikaĵo fermiĝas nur per Eliri en la menuo.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Minimumigi ĉe ferm&amp;o</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Vidigo</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Lingvo de la fasado:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Ĉi tie eblas agordi la lingvon de la fasado. La agordo efektiviĝos post relanĉo de mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Unuo por montri sumojn:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Elektu la implicitan subunuon montratan en la fasado kaj dum sendado de moneroj.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Ĉu montri mosVantrel-adresojn en la transakcilisto aŭ ne.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Montri a&amp;dresojn en la transakcilisto</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Ĉu montri funkciojn por monero-regado aŭ ne.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Bone</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Nuligi</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;pliki</translation>
    </message>
    <message>
        <source>default</source>
        <translation>implicite</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Averto</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>La agordo efektiviĝos post relanĉo de mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>La indikita prokurila adreso estas nevalida.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Montri funkciojn por &amp;monero-regado</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Formularo</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>La montrataj informoj eble estas malaktualaj. Via monujo aŭtomate sinkroniĝas kun la reto mosVantrel post konektiĝo, sed tio ankoraŭ ne finiĝis.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Entute:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Via nuna tuta saldo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Stako:</translation>
    </message>
    <message>
        <source>Total of coins that was staked, and do not yet count toward the current balance</source>
        <translation>Sumo de la moneroj en stako, kiuj ankoraŭ ne kalkuliĝas en la nuna saldo</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Atendataj:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Sumo de la transakcioj, kiuj ankoraŭ ne estas konfirmitaj kaj ankoraŭ ne kalkuliĝas en la nuna saldo</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Disponebla:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Via nuna elspezebla saldo</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Nematura:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Minita saldo, kiu ankoraŭ ne maturiĝis</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lastaj transakcioj&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>nesinkronigita</translation>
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
        <translation>mosVantrel - Sencimiga fenestro</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informoj</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nomo de la kliento</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>ne disponebla</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Versio de la kliento</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Uzata versio de OpenSSL</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Dato de kompilado</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Tempo de lanĉo</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Reto</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Nombro de konektoj</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>En la testreto</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Blokĉeno</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Nuna nombro de blokoj</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Taksita tuta nombro de blokoj</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Tempo de la lasta bloko</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Sencimiga protokolo</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Malfermi la sencimigan protokolon de mosVantrel el la nuna datumdosierujo. Por grandaj protokoloj tio povas daŭri kelkajn sekundojn.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Malfermi</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Komandliniaj opcioj</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Montri la helpmesaĝon de mosVantrel-Qt kun listo de la komandliniaj opcioj de mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>Mon&amp;tri</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konzolo</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Vakigi la konzolon</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Bonvenon al la RPC-konzolo de mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Uzu la sagoklavojn supren kaj malsupren por foliumi la historion, kaj &lt;b&gt;Ctrl-L&lt;/b&gt; por vakigi la ekranon.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Tajpu &lt;b&gt;help&lt;/b&gt; por superrigardo de la disponeblaj komandoj.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Analiza eraro: nepara &apos; aŭ &quot;</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Sendi monerojn</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Funkcioj por monero-regado</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Enigoj...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Aŭtomate elektitaj</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Nesufiĉa mono!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Kvanto:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bajtoj:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Sumo:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioritato:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>meza</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Kotizo:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Malalta eligo:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Post kotizo:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Restmono</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Redoni restmonon</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Propra adreso por restmono</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Dividi en blokojn</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Nombro de kreotaj blokoj:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Grandeco de bloko:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Sendi al pluraj ricevontoj samtempe</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Aldoni &amp;ricevonton</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Forigi ĉiujn kampojn de la transakcio</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Forviŝi ĉion</translation>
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
        <translation>Konfirmi la sendon</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>Se&amp;ndi</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Enigu mosVantrel-adreson (ekz. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Nombro de kreotaj blokoj</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopii kvanton</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopii sumon</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopii kotizon</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopii sumon post kotizo</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopii bajtojn</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopii prioritaton</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopii malaltan eligon</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopii restmonon</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>La ilo por dividi en blokojn ne funkcias kun pluraj adresoj. Reprovu.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>La ilo por dividi en blokojn povas krei maksimume %1 blokojn de ĉi tiu sumo. Reprovu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; en %4 blokoj po %5 al %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; al %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Konfirmi sendon de moneroj</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Ĉu vi certe volas sendi %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> kaj </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>La pagota sumo devas esti pli granda ol 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>La adreso de la ricevonto ne estas valida; kontrolu ĝin denove.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>La sumo superas vian saldon.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>La tuto superas vian saldon, kiam la transakcia kotizo de %1 estas inkluzivita.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Duobla adreso: ĉiun adreson eblas pagi nur unufoje por ĉiu sendo.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Eraro: kreado de la transakcio malsukcesis.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Eraro: la transakcio estis rifuzita. Tio povas okazi, se iuj moneroj en via monujo jam estis elspezitaj, ekzemple se vi uzis kopion de wallet.dat kaj la moneroj estis elspezitaj en la kopio, sed ĉi tie ne estas markitaj kiel elspezitaj.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Ne eblas samtempe uzi propran adreson por restmono kaj redoni la restmonon. Reprovu.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>AVERTO: nevalida mosVantrel-adreso</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sen etikedo)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>AVERTO: nekonata adreso por restmono</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formularo</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>&amp;Pagi al:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>La adreso, al kiu sendi la pagon (ekz. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Elekti adreson el la adresaro</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Alglui adreson el la tondujo</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Forigi ĉi tiun ricevonton</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Etikedo:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Enigu etikedon por ĉi tiu adreso por aldoni ĝin al via adresaro</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Sumo:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Enigu mosVantrel-adreson (ekz. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Subskriboj - Subskribi / kontroli mesaĝon</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Subskribi mesaĝon</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Vi povas subskribi mesaĝojn per viaj adresoj por pruvi, ke ili estas viaj. Atentu ne subskribi ion ajn malprecizan, ĉar trompaj atakoj povas provi igi vin subskribi vian identecon favore al ili. Subskribu nur plene detalajn deklarojn, kun kiuj vi konsentas.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>La adreso, per kiu subskribi la mesaĝon (ekz. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Enigu mosVantrel-adreson (ekz. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Elekti adreson el la adresaro</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Alglui adreson el la tondujo</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Enigu ĉi tie la mesaĝon, kiun vi volas subskribi</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Alklaku «Subskribi mesaĝon» por krei la subskribon</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Kopii la nunan subskribon al la tondujo de la sistemo</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Subskribi la mesaĝon por pruvi, ke vi posedas ĉi tiun mosVantrel-adreson</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Restarigi ĉiujn kampojn de subskribado</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Forviŝi ĉion</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Kontroli mesaĝon</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Enigu sube la subskribantan adreson, la mesaĝon (kopiu ĝuste liniŝanĝojn, spacetojn, tabojn ktp.) kaj la subskribon por kontroli la mesaĝon. Ne legu en la subskribo pli ol tio, kio estas en la subskribita mesaĝo mem, por ne esti trompita de perula atako.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>La adreso, per kiu la mesaĝo estis subskribita (ekz. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Enigu mosVantrel-subskribon</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Kontroli la mesaĝon por certigi, ke ĝi estis subskribita per la indikita mosVantrel-adreso</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Restarigi ĉiujn kampojn de kontrolado</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>La enigita adreso estas nevalida.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Kontrolu la adreson kaj reprovu.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>La enigita adreso ne rilatas al ŝlosilo.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Malŝlosado de la monujo estis nuligita.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>La privata ŝlosilo de la enigita adreso ne estas disponebla.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Subskribado de la mesaĝo malsukcesis.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Mesaĝo subskribita.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Ne eblis malkodi la subskribon.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Kontrolu la subskribon kaj reprovu.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>La subskribo ne kongruas kun la resumo de la mesaĝo.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Kontrolado de la mesaĝo malsukcesis.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Mesaĝo kontrolita.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Malfermita ĝis %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Malfermita dum %n bloko</numerusform>
            <numerusform>Malfermita dum %n blokoj</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>konflikta</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/eksterreta</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/nekonfirmita</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, ankoraŭ ne sukcese dissendita</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, dissendita tra %n nodo</numerusform>
            <numerusform>, dissendita tra %n nodoj</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonto</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Generita</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nekonata</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>propra adreso</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etikedo</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kredito</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>maturiĝos post %n plia bloko</numerusform>
            <numerusform>maturiĝos post %n pliaj blokoj</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>ne akceptita</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debeto</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Transakcia kotizo</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Neta sumo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaĝo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komento</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Identigilo de la transakcio</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Generitaj moneroj devas maturiĝi %1 blokojn antaŭ ol ili estas elspezeblaj. Kiam vi generis ĉi tiun blokon, ĝi estis dissendita al la reto por esti aldonita al la blokĉeno. Se ĝi ne eniras la ĉenon, ĝia stato ŝanĝiĝos al «ne akceptita» kaj ĝi ne estos elspezebla. Tio povas foje okazi, se alia nodo generas blokon kelkajn sekundojn post la via.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Sencimigaj informoj</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transakcio</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Enigoj</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Sumo</translation>
    </message>
    <message>
        <source>true</source>
        <translation>vera</translation>
    </message>
    <message>
        <source>false</source>
        <translation>malvera</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n konfirmo</numerusform>
            <numerusform>%n konfirmoj</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Detaloj de la transakcio</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Ĉi tiu panelo montras detalan priskribon de la transakcio</translation>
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
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adreso</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Sumo</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Malfermita ĝis %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Malfermita dum ankoraŭ %n bloko</numerusform>
            <numerusform>Malfermita dum ankoraŭ %n blokoj</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Eksterreta</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Nekonfirmita</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>Konflikta</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Neniu alia nodo ricevis ĉi tiun blokon, kaj ĝi verŝajne ne estos akceptita!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Generita sed ne akceptita</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minita</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Sendita al</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Ricevita per</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Ricevita de</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Pago al vi mem</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(ne disponebla)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Stato de la transakcio. Tenu la muson super ĉi tiu kampo por vidi la nombron de konfirmoj.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Dato kaj horo, kiam la transakcio estis ricevita.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Tipo de transakcio.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Cela adreso de la transakcio.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Sumo deprenita de aŭ aldonita al la saldo.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Konfirmita (%n konfirmo)</numerusform>
            <numerusform>Konfirmita (%n konfirmoj)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Nematura (%n konfirmo, disponebla post %1)</numerusform>
            <numerusform>Nematura (%n konfirmoj, disponebla post %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Konfirmiĝanta (%n el %1 rekomenditaj konfirmoj)</numerusform>
            <numerusform>Konfirmiĝanta (%n el %1 rekomenditaj konfirmoj)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Ĉiuj</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hodiaŭ</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Ĉi-semajne</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ĉi-monate</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Lastan monaton</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Ĉi-jare</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Intervalo...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Ricevitaj per</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Senditaj al</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Al vi mem</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minitaj</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Aliaj</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Enigu adreson aŭ etikedon serĉotan</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Minimuma sumo</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopii adreson</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopii etikedon</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopii sumon</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopii identigilon de la transakcio</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Redakti etikedon</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Montri detalojn de la transakcio</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Eksporti transakciajn datumojn</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Dosiero kun komoj kiel apartigiloj (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Konfirmita</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikedo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adreso</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Sumo</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Eraro dum eksportado</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Ne eblis skribi al la dosiero %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>ĝis</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Sendado...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Averto: kontrolu, ke la dato kaj horo de via komputilo estas ĝustaj! Se via horloĝo eraras, mosVantrel ne funkcios ĝuste.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>AVERTO: malobservo de sinkronigita kontrolpunkto trovita, sed preterlasita!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Averto: ĉi tiu versio estas malaktuala, ĝisdatigo necesas!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Averto: malmulte da diskospaco!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>AVERTO: nevalida kontrolpunkto trovita! La montrataj transakcioj eble ne estas ĝustaj! Eble vi devas ĝisdatigi aŭ sciigi la programistojn.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Ne eblas bindi al %s en ĉi tiu komputilo. mosVantrel verŝajne jam funkcias.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Ne eblas bindi al %s en ĉi tiu komputilo (bind liveris eraron %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Reskanado...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Eraro: la monujo estas ŝlosita, ne eblas krei la transakcion  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Eraro: la monujo estas malŝlosita nur por stakado, ne eblas krei la transakcion.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Eraro: ĉi tiu transakcio bezonas kotizon de almenaŭ %s pro sia sumo, komplekseco aŭ uzo de freŝe ricevita mono  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Eraro: kreado de la transakcio malsukcesis  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Sendado...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Eraro: la transakcio estis rifuzita.  Tio povas okazi, se iuj moneroj en via monujo jam estis elspezitaj, ekzemple se vi uzis kopion de wallet.dat kaj la moneroj estis elspezitaj en la kopio, sed ĉi tie ne estas markitaj kiel elspezitaj.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Nevalida sumo</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Nesufiĉa mono</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Averto: la monujodosiero ne povis esti reskribita post la ĉifrado; ĝi eble ankoraŭ enhavas neĉifritajn ŝlosilojn.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Averto: la protokoloj de la datumbazo ne povis esti vakigitaj post la ĉifrado; ili eble ankoraŭ enhavas neĉifritajn ŝlosilojn.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Ĉiu antaŭa savkopio de la monujo ankoraŭ enhavas siajn ŝlosilojn neĉifritaj: faru novan savkopion kaj detruu la malnovajn.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Ĉi tiu helpmesaĝo</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Indiki agordodosieron (implicite: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Indiki pid-dosieron (implicite: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Indiki monujodosieron (en la datumdosierujo)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Grandeco de la datumbaza kaŝmemoro en megabajtoj (implicite: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Grandeco de la datumbaza diskoprotokolo en megabajtoj (implicite: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Tempolimo de konekto en milisekundoj (implicite: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Konekti per socks-prokurilo</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Uzota versio de socks-prokurilo (4-5, implicite: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Uzi prokurilon por atingi kaŝitajn tor-servojn (implicite: sama kiel -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Permesi DNS-serĉojn por -addnode, -seednode kaj -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Aŭskulti konektojn ĉe &lt;port&gt; (implicite: 56740 aŭ testreto: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Teni maksimume &lt;n&gt; konektojn al samtavolanoj (implicite: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Aldoni nodon por konektiĝi kaj provi teni la konekton malfermita</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Konekti nur al la indikitaj nodoj</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Konekti al nodo por akiri adresojn de samtavolanoj, poste malkonekti</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Indiki vian propran publikan adreson</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Konekti nur al nodoj en la reto &lt;net&gt; (IPv4, IPv6 aŭ Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Malkovri la propran IP-adreson (implicite: 1 dum aŭskultado kaj sen -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Akcepti konektojn de ekstere (implicite: 1 sen -proxy aŭ -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Bindi al la donita adreso. Uzu la skribon [gastiganto]:pordo por IPv6</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Trovi samtavolanojn per DNS-serĉo (implicite: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Staki viajn monerojn por subteni la reton kaj gajni rekompencon (implicite: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Sinkronigi la horon kun aliaj nodoj. Malŝaltu, se la horo de via sistemo estas preciza, ekz. sinkronigita per NTP (implicite: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Politiko pri sinkronigitaj kontrolpunktoj (implicite: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Sojlo por malkonekti misagantajn samtavolanojn (implicite: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Nombro de sekundoj, dum kiuj misagantaj samtavolanoj ne rajtas rekonektiĝi (implicite: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Maksimuma ricevobufro po konekto, &lt;n&gt;*1000 bajtoj (implicite: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Maksimuma sendobufro po konekto, &lt;n&gt;*1000 bajtoj (implicite: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Malligi la blokajn kaj adresajn datumbazojn. Plilongigas la fermon (implicite: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Kotizo po KB aldonota al transakcioj, kiujn vi sendas</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Akcepti komandojn de la komandlinio kaj JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Uzi la testreton</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Eligi kromajn sencimigajn informojn. Implicas ĉiujn aliajn -debug*-opciojn</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Eligi kromajn retajn sencimigajn informojn</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Antaŭmeti tempostampon al la sencimiga eligo</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Malgrandigi la dosieron debug.log ĉe lanĉo de la kliento (implicite: 1 sen -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Sendi spurajn/sencimigajn informojn al la konzolo anstataŭ al debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Uzantonomo por JSON-RPC-konektoj</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Pasvorto por JSON-RPC-konektoj</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Permesi JSON-RPC-konektojn de la indikita IP-adreso</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Sendi komandojn al la nodo, kiu funkcias ĉe &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Ruli komandon, kiam la plej bona bloko ŝanĝiĝas (%s en cmd estas anstataŭigita per la haketaĵo de la bloko)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Ruli komandon, kiam monuja transakcio ŝanĝiĝas (%s en cmd estas anstataŭigita per TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Postuli konfirmojn por restmono (implicite: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Devigi transakciajn skriptojn uzi kanonajn PUSH-operatorojn (implicite: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Ruli komandon, kiam grava averto estas ricevita (%s en cmd estas anstataŭigita per la mesaĝo)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Ĝisdatigi la monujon al la plej nova formato</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Agordi la grandecon de la ŝlosilaro al &lt;n&gt; (implicite: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Reskani la blokĉenon por mankantaj monujaj transakcioj</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Provi restaŭri privatajn ŝlosilojn el difektita wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Kiom da blokoj kontroli ĉe lanĉo (implicite: 2500, 0 = ĉiuj)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Kiom ĝisfunda estas la kontrolado de blokoj (0-6, implicite: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importas blokojn el ekstera dosiero blk000?.dat</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Minimuma grandeco de bloko en bajtoj (implicite: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Maksimuma grandeco de altprioritataj/malaltkotizaj transakcioj en bajtoj (implicite: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Uzi OpenSSL (https) por JSON-RPC-konektoj</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Atestila dosiero de la servilo (implicite: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Privata ŝlosilo de la servilo (implicite: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Akcepteblaj ĉifroj (implicite: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcioj:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Opcioj por krei blokojn:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>SSL-opcioj: (vidu la vikion de Caldrix por instrukcioj pri agordado de SSL)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Nevalida sumo por -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Averto: -paytxfee estas agordita tre alta! Ĝi estas la kotizo, kiun vi pagos, kiam vi sendas transakcion.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Nevalida sumo por -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>La monujo %s troviĝas ekster la datumdosierujo %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Ne eblas ŝlosi la datumdosierujon %s.  mosVantrel verŝajne jam funkcias.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Nevalida pordo por %s: &apos;%s&apos; (permesataj estas 1 ĝis 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Kontrolado de la integreco de la datumbazo...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Eraro dum pravalorizo de la datumbaza medio %s! Por restaŭri, SAVKOPIU TIUN DOSIERUJON, poste forigu ĉion el ĝi krom wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Nekonata -socks-prokurila versio petita: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Nekonata reto indikita en -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Nevalida -proxy-adreso: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Nevalida -tor-adreso: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Ne eblas solvi la -bind-adreson: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Ne eblis aŭskulti ĉe iu ajn pordo. Uzu -listen=0, se vi volas tion.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Ne eblas solvi la -externalip-adreson: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Nevalida sumo por -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Ne eblas subskribi la kontrolpunkton; ĉu malĝusta checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Ŝargado de la bloka indekso...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Eraro dum ŝargado de blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importado de datumdosiero de la blokĉeno.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Ne eblas malfermi la blokdosieron %s por importi</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Neniu bloko estis importita el la -loadblock-dosieroj</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importado de startdosiero de la blokĉeno.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Ŝargado de adresoj...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Eraro: ne eblis lanĉi la nodon</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Ŝargado finiĝis</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Eraro dum ŝargado de wallet.dat: la monujo estas difektita</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Averto: eraro dum legado de wallet.dat! Ĉiuj ŝlosiloj estis ĝuste legitaj, sed transakciaj datumoj aŭ eroj de la adresaro eble mankas aŭ estas malĝustaj.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Eraro dum ŝargado de wallet.dat: la monujo bezonas pli novan version de mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>La monujo devis esti reskribita: relanĉu mosVantrel por fini</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Eraro dum ŝargado de wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Ne eblas malaltigi la version de la monujo</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Ne eblas skribi la implicitan adreson</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Averto: wallet.dat estas difektita, datumoj savitaj! La originala wallet.dat estis konservita kiel wallet.{timestamp}.bak en %s; se via saldo aŭ transakcioj estas malĝustaj, restaŭru el savkopio.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat estas difektita, savado malsukcesis</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Ŝargado de la monujo...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Vi devas agordi rpcpassword=&lt;password&gt; en la agordodosiero:
%s
Se la dosiero ne ekzistas, kreu ĝin kun legorajto nur por la posedanto.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Por uzi la opcion %s</translation>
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
        <translation>%s, vi devas agordi rpcpassword en la agordodosiero:
 %s
Estas rekomendite uzi la jenan hazardan pasvorton:
rpcuser=mosVantrelrpc
rpcpassword=%s
(vi ne bezonas memori ĉi tiun pasvorton)
La uzantonomo kaj la pasvorto NE DEVAS esti samaj.
Se la dosiero ne ekzistas, kreu ĝin kun legorajto nur por la posedanto.
Estas ankaŭ rekomendite agordi alertnotify, por ke vi estu avertita pri problemoj;
ekzemple: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eraro</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Okazis eraro dum agordado de la RPC-pordo %u por aŭskulti per IPv6, anstataŭe per IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Okazis eraro dum agordado de la RPC-pordo %u por aŭskulti per IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Indiki datumdosierujon (implicite: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Trovi samtavolanojn per IRC (implicite: 0 aŭ testreto: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Kreante transakciojn, ignori enigojn kun valoro malpli granda ol ĉi tio (implicite: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Aŭskulti JSON-RPC-konektojn ĉe &lt;port&gt; (implicite: 22246 aŭ testreto: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Maksimuma grandeco de bloko en bajtoj (implicite: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>La blokdosiero %s estas difektita: %s. Restaŭru la datumdosierujon el savkopio, aŭ forigu la blokdosierojn (blk0001.dat kaj la sekvajn) kune kun la datumbazo de la bloka indekso %s, por ke la blokĉeno estu denove elŝutita.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>La datumbazo de la bloka indekso %s ne estas uzebla: %s. Restaŭru la datumdosierujon el savkopio, aŭ forigu %s kune kun la blokdosieroj (blk0001.dat kaj la sekvaj), por ke la blokĉeno estu denove elŝutita.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>La disko kun la datumdosierujo %s havas tro malmulte da libera spaco: %llu kB liberaj, necesas almenaŭ %llu kB. Liberigu iom da spaco kaj lanĉu mosVantrel denove.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>La donita rpcpassword samas al la rpcuser, kio ne estas permesata: elektu alian.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Averto: %u el la ŝlosiloj de la monujo estas difektitaj kaj ne povas subskribi; restaŭru la monujon el savkopio.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>La monujodosiero %s estas ligilo al %s, kiu ne ekzistas. Neniu nova monujo estas kreita anstataŭe: restaŭru tion, al kio la ligilo montras, aŭ forigu la ligilon por komenci novan monujon.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Ne eblas legi kaj skribi la monujodosieron %s: %s</translation>
    </message>
</context>
</TS>
