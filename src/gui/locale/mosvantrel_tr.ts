<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>mosVantrel Hakkında</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; sürümü&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Telif hakkı © 2014-2026 mosVantrel geliştiricileri</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Bu deneysel bir yazılımdır.

MIT yazılım lisansı altında dağıtılmaktadır, ekteki COPYING dosyasına bakın.

Bu ürün, OpenSSL Toolkit&apos;te kullanılmak üzere OpenSSL Projesi tarafından geliştirilen yazılımı içerir.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Adres Defteri</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Bunlar ödeme almak için kullandığınız mosVantrel adresleridir. Size kimin ödeme yaptığını takip edebilmek için her gönderene farklı bir adres verebilirsiniz.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Adresi veya etiketi düzenlemek için çift tıklayın</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Yeni bir adres oluştur</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Yeni Adres</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Seçili adresi sistem panosuna kopyala</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>Adresi &amp;Kopyala</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>&amp;QR Kodunu Göster</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Bir mosVantrel adresinin size ait olduğunu kanıtlamak için bir mesaj imzala</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>&amp;Mesaj İmzala</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Bir mesajın belirtilen bir mosVantrel adresiyle imzalandığından emin olmak için mesajı doğrula</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Mesaj &amp;Doğrula</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Seçili adresi listeden sil</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>&amp;Etiketi Kopyala</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zenle</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Adres Defteri Verilerini Dışa Aktar</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Virgülle ayrılmış dosya (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Dışa aktarma hatası</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>%1 dosyasına yazılamadı.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(etiket yok)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Parolayı girin</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Yeni parola</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Yeni parolayı tekrarlayın</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>İşletim sistemi hesabı ele geçirildiğinde kolayca para gönderilmesini engeller. Gerçek bir güvenlik sağlamaz.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Yalnızca stake için</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Cüzdan için yeni parolayı girin.&lt;br/&gt;Lütfen &lt;b&gt;10 veya daha fazla rastgele karakterden&lt;/b&gt; ya da &lt;b&gt;sekiz veya daha fazla kelimeden&lt;/b&gt; oluşan bir parola kullanın.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Cüzdanı şifrele</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Bu işlem için cüzdanın kilidini açacak cüzdan parolanız gerekiyor.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Cüzdanın kilidini aç</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Bu işlem için cüzdanın şifresini çözecek cüzdan parolanız gerekiyor.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Cüzdanın şifresini çöz</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Parolayı değiştir</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Cüzdanın eski ve yeni parolasını girin.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Cüzdan şifrelemesini onaylayın</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Uyarı: Cüzdanınızı şifreler ve parolanızı kaybederseniz &lt;b&gt;TÜM PARALARINIZI KAYBEDERSİNİZ&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Cüzdanınızı şifrelemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Cüzdan şifrelemesi başarısız oldu</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>Girilen parolalar eşleşmiyor.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Cüzdan şifrelendi</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>Şifreleme işlemini tamamlamak için mosVantrel şimdi kapanacak. Cüzdanınızı şifrelemenin, bilgisayarınıza bulaşan kötü amaçlı yazılımların paralarınızı çalmasını tamamen engelleyemeyeceğini unutmayın.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>ÖNEMLİ: Cüzdan dosyanızın daha önce aldığınız tüm yedekleri, yeni oluşturulan şifreli cüzdan dosyasıyla değiştirilmelidir. Güvenlik nedeniyle, yeni şifreli cüzdanı kullanmaya başladığınız anda şifresiz cüzdan dosyasının önceki yedekleri işe yaramaz hâle gelir.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Cüzdan şifrelemesi bir iç hata nedeniyle başarısız oldu. Cüzdanınız şifrelenmedi.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Cüzdan kilidi açılamadı</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>Cüzdan şifresini çözmek için girilen parola yanlış.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Cüzdan şifresi çözülemedi</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Cüzdan parolası başarıyla değiştirildi.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Uyarı: Caps Lock tuşu açık!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Blok Tarayıcısı</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videolar&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Sosyal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Sohbet&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Gezgin&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Web sitesi&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Mesajlaşma&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Pano&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Ticaret&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Blok Gezgini</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Bloğa Git</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Blok Yüksekliği:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Blok Özeti:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Merkle Kökü:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>Blok nNonce:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>Blok nBits:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Blok Zaman Damgası:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Blok Zorluğu:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>İşlemi Çözümle</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>İşlem Kimliği:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Çıkan değer:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Ücretler:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Çıktılar:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Girdiler:</translation>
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
        <translation>Cüzdan</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Genel Bakış</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Cüzdanın genel görünümünü göster</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>Gö&amp;nder</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Bir mosVantrel adresine para gönder</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Para Al</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Ödeme almak için kullanılan adreslerin listesini göster</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;İşlemler</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>İşlem geçmişine göz at</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>Adres D&amp;efteri</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Kayıtlı adreslerin ve etiketlerin listesini düzenle</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Bağlantılar</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Bağlantıları keşfet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Uygulamadan çık</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>mosVantrel H&amp;akkında</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>mosVantrel hakkında bilgi göster</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>&amp;Qt Hakkında</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Qt hakkında bilgi göster</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Seçenekler...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>mosVantrel yapılandırma seçeneklerini değiştir</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Göster / Gizle</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>Cüzdanı &amp;Şifrele...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Cüzdanı şifrele veya şifresini çöz</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>Cüzdanı &amp;Yedekle...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Cüzdanı başka bir konuma yedekle</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>&amp;Parolayı Değiştir...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Cüzdan şifrelemesinde kullanılan parolayı değiştir</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>Cüzdan &amp;Kilidini Aç...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Cüzdanın kilidini aç</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>Cüzdanı K&amp;ilitle</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Cüzdanı kilitle</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>&amp;Mesaj İmzala...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>Mesaj Doğ&amp;rula...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Dışa Aktar...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Geçerli sekmedeki verileri bir dosyaya aktar</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>&amp;Hata Ayıklama Konsolu</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Hata ayıklama ve tanılama konsolunu aç</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ayarlar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Sekmeler araç çubuğu</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>mosVantrel istemcisi</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[test ağı]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI işleme</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>URI ayrıştırılamıyor! Bunun nedeni geçersiz bir mosVantrel adresi veya hatalı URI parametreleri olabilir.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Cüzdanı Yedekle</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Cüzdan Verileri (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Yedekleme Başarısız</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Cüzdan verileri yeni konuma kaydedilmeye çalışılırken bir hata oluştu.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>mosVantrel ağına %n etkin bağlantı</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Ağ ile eşitleniyor...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n blok kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>İşlem geçmişinin %2 bloğundan %1 tanesi indirildi (%3% tamamlandı).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>İşlem geçmişinin %1 bloğu indirildi.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Güncel</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Yetişiliyor...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Alınan son blok %1 oluşturuldu.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Cüzdan &lt;b&gt;şifreli&lt;/b&gt; ve şu anda &lt;b&gt;kilitli değil&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Cüzdan &lt;b&gt;şifreli&lt;/b&gt; ve şu anda &lt;b&gt;kilitli&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Stake ediliyor.&lt;br&gt;Ağırlığınız: %1&lt;br&gt;Ağ ağırlığı: %2&lt;br&gt;Ödül için beklenen süre: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Cüzdan kilitli olduğu için stake edilmiyor</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Cüzdan çevrimdışı olduğu için stake edilmiyor</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Cüzdan eşitlendiği için stake edilmiyor</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Olgunlaşmış paranız olmadığı için stake edilmiyor</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Stake edilmiyor</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Bu işlem boyut sınırını aşıyor. Yine de %1 ücret karşılığında gönderebilirsiniz; bu ücret işleminizi işleyen düğümlere gider ve ağın desteklenmesine yardımcı olur. Ücreti ödemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>İşlem ücretini onayla</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Gönderilen işlem</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Gelen işlem</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Tarih: %1
Miktar: %2
Tür: %3
Adres: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Ölümcül bir hata oluştu. mosVantrel artık güvenle devam edemez ve kapanacak.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n saniye önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n dakika önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n saat önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n gün önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Ağ Uyarısı</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Para Kontrolü</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Adet:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bayt:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Miktar:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Öncelik:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Ücret:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Düşük Çıktı:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Ücret Sonrası:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Para üstü:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Tümünü seç / kaldır</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Ağaç görünümü</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Liste görünümü</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Miktar</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Onaylar</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Onaylandı</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ağırlık</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Öncelik</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adresi kopyala</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Etiketi kopyala</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Miktarı kopyala</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>İşlem kimliğini kopyala</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Adedi kopyala</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Ücreti kopyala</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Ücret sonrasını kopyala</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Baytları kopyala</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Önceliği kopyala</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Düşük çıktıyı kopyala</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Para üstünü kopyala</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>en yüksek</translation>
    </message>
    <message>
        <source>high</source>
        <translation>yüksek</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>orta-yüksek</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>orta</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>düşük-orta</translation>
    </message>
    <message>
        <source>low</source>
        <translation>düşük</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>en düşük</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>İşlem boyutu 10000 bayttan büyükse bu etiket kırmızı olur.

 Bu, kB başına en az %1 ücret gerektiği anlamına gelir.

 Girdi başına +/- 1 bayt değişebilir.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Önceliği yüksek işlemlerin bir bloğa girme olasılığı daha yüksektir.

Öncelik &quot;orta&quot;dan düşükse bu etiket kırmızı olur.

 Bu, kB başına en az %1 ücret gerektiği anlamına gelir.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Herhangi bir alıcı %1 tutarından küçük bir miktar alırsa bu etiket kırmızı olur.

 Bu, en az %2 ücret gerektiği anlamına gelir. 

 Asgari aktarma ücretinin 0,546 katından küçük tutarlar TOZ olarak gösterilir.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Para üstü %1 tutarından küçükse bu etiket kırmızı olur.

 Bu, en az %2 ücret gerektiği anlamına gelir.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(etiket yok)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(para üstü)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>%1 adresinden para üstü (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Adresi Düzenle</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Etiket</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Bu adres defteri kaydıyla ilişkili etiket</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adres</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Bu adres defteri kaydıyla ilişkili adres. Yalnızca gönderme adreslerinde değiştirilebilir.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Yeni alma adresi</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Yeni gönderme adresi</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Alma adresini düzenle</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Gönderme adresini düzenle</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Girilen &quot;%1&quot; adresi geçerli bir mosVantrel adresi değil.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Girilen &quot;%1&quot; adresi zaten adres defterinde var.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Cüzdanın kilidi açılamadı.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Yeni anahtar oluşturulamadı.</translation>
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
        <translation>sürüm</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Kullanım:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>komut satırı seçenekleri</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Arayüz seçenekleri</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Dili ayarla, örneğin &quot;de_DE&quot; (varsayılan: sistem dili)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Simge durumunda başlat</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Başlangıçta açılış ekranını göster (varsayılan: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Genel</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>İşlemlerinizin hızlı işlenmesine yardımcı olan, kB başına isteğe bağlı işlem ücreti. Çoğu işlem 1 kB&apos;tır. Önerilen ücret 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>İşlem ü&amp;creti öde</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Ayrılan tutar stake işlemine katılmaz ve bu yüzden her zaman harcanabilir.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Ayrılan</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Sisteme giriş yaptıktan sonra mosVantrel&apos;i otomatik olarak başlat.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>Sisteme girişte mosVantrel&apos;i &amp;başlat</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Kapanışta blok ve adres veritabanlarını ayır. Böylece başka bir veri dizinine taşınabilirler, ancak kapanış yavaşlar. Cüzdan her zaman ayrılır.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>Kapanışta veritabanlarını ay&amp;ır</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Ağ</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>mosVantrel istemcisinin portunu yönlendiricide otomatik olarak aç. Bu yalnızca yönlendiriciniz UPnP&apos;yi destekliyor ve etkinse çalışır.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>UPnP ile port &amp;eşle</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>mosVantrel ağına bir SOCKS vekil sunucusu üzerinden bağlan (ör. Tor üzerinden bağlanırken).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>SOCKS vekil sunucusu üzerinden &amp;bağlan:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>Vekil sunucu &amp;IP&apos;si:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Vekil sunucunun IP adresi (ör. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Vekil sunucunun portu (ör. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS &amp;sürümü:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Vekil sunucunun SOCKS sürümü (ör. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Pencere</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Pencere simge durumuna küçültüldükten sonra yalnızca tepsi simgesini göster.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>Görev çubuğu yerine sistem tepsisine &amp;küçült</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Pencere kapatıldığında uygulamadan çıkmak yerine simge durumuna küçült. Bu seçenek etkinken uygulama yalnızca menüden Çıkış seçildiğinde kapanır.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Kapatınca k&amp;üçült</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>Gö&amp;rünüm</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>Arayüz &amp;dili:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Kullanıcı arayüzü dili burada ayarlanabilir. Bu ayar mosVantrel yeniden başlatıldıktan sonra etkinleşir.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>Tutarların gösterileceği &amp;birim:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Arayüzde ve para gönderirken gösterilecek varsayılan alt birimi seçin.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>mosVantrel adreslerinin işlem listesinde gösterilip gösterilmeyeceği.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>İşlem listesinde adresleri gö&amp;ster</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Para kontrolü özelliklerinin gösterilip gösterilmeyeceği.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Uygula</translation>
    </message>
    <message>
        <source>default</source>
        <translation>varsayılan</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Bu ayar mosVantrel yeniden başlatıldıktan sonra etkinleşir.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Girilen vekil sunucu adresi geçersiz.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Para &amp;kontrolü özelliklerini göster</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>Görüntülenen bilgiler güncel olmayabilir. Cüzdanınız bir bağlantı kurulduktan sonra mosVantrel ağı ile otomatik olarak eşitlenir, ancak bu işlem henüz tamamlanmadı.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Toplam:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Mevcut toplam bakiyeniz</translation>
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
        <translation>Stake edilmiş ve henüz mevcut bakiyeye sayılmayan paraların toplamı</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Bekleyen:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Henüz onaylanmamış ve mevcut bakiyeye sayılmayan işlemlerin toplamı</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Kullanılabilir:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Harcanabilir mevcut bakiyeniz</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Olgunlaşmamış:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Henüz olgunlaşmamış üretilmiş bakiye</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Son İşlemler&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>eşitlenmedi</translation>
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
        <translation>mosVantrel - Hata ayıklama penceresi</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Bilgi</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>İstemci adı</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>İstemci sürümü</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Kullanılan OpenSSL sürümü</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Derleme tarihi</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Başlangıç zamanı</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Bağlantı sayısı</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Test ağında</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Blok zinciri</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Mevcut blok sayısı</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Tahmini toplam blok</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Son blok zamanı</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Hata ayıklama günlük dosyası</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Geçerli veri dizinindeki mosVantrel hata ayıklama günlük dosyasını aç. Büyük günlük dosyalarında bu birkaç saniye sürebilir.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Komut satırı seçenekleri</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Olası mosVantrel komut satırı seçeneklerinin listesi için mosVantrel-Qt yardım mesajını göster.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Göster</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konsol</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Konsolu temizle</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>mosVantrel RPC konsoluna hoş geldiniz.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Geçmişte gezinmek için yukarı ve aşağı okları, ekranı temizlemek için &lt;b&gt;Ctrl-L&lt;/b&gt; kısayolunu kullanın.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Kullanılabilir komutların özeti için &lt;b&gt;help&lt;/b&gt; yazın.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Ayrıştırma hatası: eşlenmemiş &apos; veya &quot;</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Para Gönder</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Para Kontrolü Özellikleri</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Girdiler...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Otomatik seçildi</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Yetersiz bakiye!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Adet:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bayt:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Miktar:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Öncelik:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>orta</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Ücret:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Düşük Çıktı:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Ücret Sonrası:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Para üstü</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Para Üstünü Geri Gönder</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Özel Para Üstü Adresi</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Bloğu Böl</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Oluşturulacak Blok Sayısı:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Blok Boyutu:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Aynı anda birden çok alıcıya gönder</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>&amp;Alıcı Ekle</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Tüm işlem alanlarını kaldır</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Tümünü Temizle</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Bakiye:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>Gönderme işlemini onayla</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>&amp;Gönder</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Bir mosVantrel adresi girin (ör. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Oluşturulacak blok sayısı</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Adedi kopyala</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Miktarı kopyala</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Ücreti kopyala</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Ücret sonrasını kopyala</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Baytları kopyala</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Önceliği kopyala</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Düşük çıktıyı kopyala</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Para üstünü kopyala</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Blok bölme aracı birden çok adresle çalışmaz. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Blok bölme aracı bu tutardan en fazla %1 blok oluşturabilir. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;, her biri %5 olan %4 blok hâlinde %2 (%3) adresine?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;, %2 (%3) adresine</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Para göndermeyi onayla</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>%1 göndermek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ve </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Ödenecek tutar 0&apos;dan büyük olmalıdır.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Alıcı adresi geçerli değil, lütfen yeniden kontrol edin.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Tutar bakiyenizi aşıyor.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>%1 işlem ücreti eklendiğinde toplam bakiyenizi aşıyor.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Yinelenen adres bulundu, her gönderme işleminde her adrese yalnızca bir kez gönderilebilir.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Hata: İşlem oluşturulamadı.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Hata: İşlem reddedildi. Bu, cüzdanınızdaki paraların bir kısmı zaten harcanmışsa olabilir; örneğin wallet.dat dosyasının bir kopyasını kullandıysanız ve paralar kopyada harcanıp burada harcanmış olarak işaretlenmediyse.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Özel para üstü adresi ve para üstünü geri gönderme aynı anda kullanılamaz. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>UYARI: Geçersiz mosVantrel adresi</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(etiket yok)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>UYARI: bilinmeyen para üstü adresi</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>Ö&amp;deme adresi:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Ödemenin gönderileceği adres (ör. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Adres defterinden adres seç</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Adresi panodan yapıştır</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Bu alıcıyı kaldır</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Etiket:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Adres defterinize eklemek için bu adres için bir etiket girin</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Miktar:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Bir mosVantrel adresi girin (ör. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>İmzalar - Mesaj İmzala / Doğrula</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>Mesaj &amp;İmzala</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Adreslerinizin size ait olduğunu kanıtlamak için mesajları onlarla imzalayabilirsiniz. Kimlik avı saldırıları sizi kandırıp kimliğinizi devreden bir şey imzalatmaya çalışabileceğinden, belirsiz hiçbir şeyi imzalamamaya dikkat edin. Yalnızca kabul ettiğiniz, tüm ayrıntılarıyla yazılmış ifadeleri imzalayın.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Mesajın imzalanacağı adres (ör. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Bir mosVantrel adresi girin (ör. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Adres defterinden bir adres seç</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Adresi panodan yapıştır</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>İmzalamak istediğiniz mesajı buraya girin</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>İmza oluşturmak için &quot;Mesaj İmzala&quot;ya tıklayın</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Geçerli imzayı sistem panosuna kopyala</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Bu mosVantrel adresinin size ait olduğunu kanıtlamak için mesajı imzala</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Tüm mesaj imzalama alanlarını sıfırla</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Tümünü Temizle</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Mesaj &amp;Doğrula</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Mesajı doğrulamak için imzalayan adresi, mesajı (satır sonlarını, boşlukları, sekmeleri vb. tam olarak kopyaladığınızdan emin olun) ve imzayı aşağıya girin. Ortadaki adam saldırısıyla kandırılmamak için imzadan, imzalanmış mesajın kendisinde yazandan fazlasını çıkarmayın.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Mesajın imzalandığı adres (ör. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>mosVantrel imzasını girin</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Mesajın belirtilen mosVantrel adresiyle imzalandığından emin olmak için mesajı doğrula</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Tüm mesaj doğrulama alanlarını sıfırla</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Girilen adres geçersiz.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Lütfen adresi kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Girilen adres bir anahtara karşılık gelmiyor.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Cüzdan kilidinin açılması iptal edildi.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Girilen adresin özel anahtarı kullanılamıyor.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Mesaj imzalanamadı.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Mesaj imzalandı.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>İmzanın kodu çözülemedi.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Lütfen imzayı kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>İmza, mesaj özetiyle eşleşmedi.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Mesaj doğrulanamadı.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Mesaj doğrulandı.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>%1 tarihine kadar açık</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>%n blok boyunca açık</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>çakışmalı</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/çevrimdışı</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/onaylanmamış</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, henüz başarıyla yayınlanmadı</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, %n düğüm üzerinden yayınlandı</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Üretildi</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Gönderen</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>bilinmiyor</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Alıcı</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>kendi adresiniz</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etiket</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Alacak</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>%n blok sonra olgunlaşacak</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>kabul edilmedi</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Borç</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>İşlem ücreti</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Net tutar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>İşlem kimliği</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Üretilen paraların harcanabilmesi için %1 blok olgunlaşması gerekir. Bu bloğu ürettiğinizde, blok zincirine eklenmesi için ağa yayınlandı. Zincire giremezse durumu &quot;kabul edilmedi&quot; olarak değişir ve harcanamaz. Başka bir düğüm sizinkinden birkaç saniye sonra bir blok üretirse bu ara sıra olabilir.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Hata ayıklama bilgisi</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Girdiler</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Miktar</translation>
    </message>
    <message>
        <source>true</source>
        <translation>doğru</translation>
    </message>
    <message>
        <source>false</source>
        <translation>yanlış</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n onay</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>İşlem ayrıntıları</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Bu bölmede işlemin ayrıntılı açıklaması gösterilir</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Miktar</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>%1 tarihine kadar açık</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>%n blok daha açık</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Onaylanmadı</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>Çakışmalı</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Bu blok başka hiçbir düğüm tarafından alınmadı ve muhtemelen kabul edilmeyecek!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Üretildi ama kabul edilmedi</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Üretildi</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Gönderildi</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Alındı (adres)</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Alındı (gönderen)</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Kendinize ödeme</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(yok)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>İşlem durumu. Onay sayısını görmek için fareyi bu alanın üzerine getirin.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>İşlemin alındığı tarih ve saat.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>İşlemin türü.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>İşlemin hedef adresi.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Bakiyeden düşülen veya bakiyeye eklenen tutar.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Onaylandı (%n onay)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Olgunlaşmamış (%n onay, %1 sonra kullanılabilir)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Onaylanıyor (önerilen %1 onaydan %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Bu hafta</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Bu ay</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Geçen ay</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Bu yıl</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Aralık...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Alındı (adres)</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Gönderildi</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Kendinize</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Üretildi</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Aramak için adres veya etiket girin</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>En az tutar</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adresi kopyala</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Etiketi kopyala</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Miktarı kopyala</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>İşlem kimliğini kopyala</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Etiketi düzenle</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>İşlem ayrıntılarını göster</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>İşlem Verilerini Dışa Aktar</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Virgülle ayrılmış dosya (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Onaylandı</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Miktar</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Dışa aktarma hatası</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>%1 dosyasına yazılamadı.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>ile</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Gönderiliyor...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Uyarı: Lütfen bilgisayarınızın tarih ve saatinin doğru olduğunu kontrol edin! Saatiniz yanlışsa mosVantrel düzgün çalışmaz.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>UYARI: eşitlenmiş kontrol noktası ihlali tespit edildi, ancak atlandı!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Uyarı: Bu sürüm eskidi, yükseltme gerekiyor!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Uyarı: Disk alanı azaldı!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>UYARI: Geçersiz kontrol noktası bulundu! Görüntülenen işlemler doğru olmayabilir! Yükseltmeniz veya geliştiricilere bildirmeniz gerekebilir.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Bu bilgisayarda %s adresine bağlanılamıyor. mosVantrel muhtemelen zaten çalışıyor.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Bu bilgisayarda %s adresine bağlanılamıyor (bind %d hatasını döndürdü, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Yeniden taranıyor...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Hata: Cüzdan kilitli, işlem oluşturulamıyor  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Hata: Cüzdanın kilidi yalnızca stake için açık, işlem oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Hata: Bu işlem, tutarı, karmaşıklığı veya yakın zamanda alınan paraları kullanması nedeniyle en az %s işlem ücreti gerektiriyor  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Hata: İşlem oluşturulamadı  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Gönderiliyor...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Hata: İşlem reddedildi. Bu, cüzdanınızdaki paraların bir kısmı zaten harcanmışsa olabilir; örneğin wallet.dat dosyasının bir kopyasını kullandıysanız ve paralar kopyada harcanıp burada harcanmış olarak işaretlenmediyse.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Geçersiz tutar</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Yetersiz bakiye</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Uyarı: Şifrelemeden sonra cüzdan dosyası yeniden yazılamadı; hâlâ şifresiz anahtarlar içeriyor olabilir.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Uyarı: Şifrelemeden sonra veritabanı günlükleri temizlenemedi; hâlâ şifresiz anahtarlar içeriyor olabilirler.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Cüzdanın önceki her yedeği anahtarlarını hâlâ şifresiz tutuyor: yeni bir yedek alın ve eskilerini yok edin.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Bu yardım mesajı</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Yapılandırma dosyasını belirt (varsayılan: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Pid dosyasını belirt (varsayılan: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Cüzdan dosyasını belirt (veri dizini içinde)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Veritabanı önbellek boyutunu megabayt olarak ayarla (varsayılan: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Veritabanı disk günlüğü boyutunu megabayt olarak ayarla (varsayılan: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Bağlantı zaman aşımını milisaniye olarak belirt (varsayılan: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>SOCKS vekil sunucusu üzerinden bağlan</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Kullanılacak SOCKS vekil sunucusu sürümünü seç (4-5, varsayılan: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Tor gizli hizmetlerine erişmek için vekil sunucu kullan (varsayılan: -proxy ile aynı)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>-addnode, -seednode ve -connect için DNS sorgularına izin ver</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Bağlantıları &lt;port&gt; üzerinde dinle (varsayılan: 56740 veya test ağında: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Eşlerle en fazla &lt;n&gt; bağlantı sürdür (varsayılan: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Bağlanılacak bir düğüm ekle ve bağlantıyı açık tutmaya çalış</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Yalnızca belirtilen düğümlere bağlan</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Eş adreslerini almak için bir düğüme bağlan ve bağlantıyı kes</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Kendi genel adresini belirt</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Yalnızca &lt;net&gt; ağındaki düğümlere bağlan (IPv4, IPv6 veya Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Kendi IP adresini keşfet (varsayılan: dinlerken ve -externalip yoksa 1)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Dışarıdan gelen bağlantıları kabul et (varsayılan: -proxy veya -connect yoksa 1)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Verilen adrese bağlan. IPv6 için [host]:port gösterimini kullanın</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Eşleri DNS sorgusuyla bul (varsayılan: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Ağı desteklemek ve ödül kazanmak için paralarınızı stake edin (varsayılan: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Zamanı diğer düğümlerle eşitle. Sisteminizin saati kesinse devre dışı bırakın, ör. NTP ile eşitleniyorsa (varsayılan: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Kontrol noktası eşitleme ilkesi (varsayılan: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Hatalı davranan eşlerin bağlantısını kesme eşiği (varsayılan: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Hatalı davranan eşlerin yeniden bağlanmasının engelleneceği saniye (varsayılan: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Bağlantı başına en büyük alma arabelleği, &lt;n&gt;*1000 bayt (varsayılan: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Bağlantı başına en büyük gönderme arabelleği, &lt;n&gt;*1000 bayt (varsayılan: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Blok ve adres veritabanlarını ayır. Kapanış süresini uzatır (varsayılan: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Gönderdiğiniz işlemlere eklenecek KB başına ücret</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Komut satırı ve JSON-RPC komutlarını kabul et</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Test ağını kullan</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Ek hata ayıklama bilgisi çıktısı ver. Diğer tüm -debug* seçeneklerini içerir</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Ek ağ hata ayıklama bilgisi çıktısı ver</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Hata ayıklama çıktısının başına zaman damgası ekle</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>İstemci başlarken debug.log dosyasını küçült (varsayılan: -debug yoksa 1)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>İz/hata ayıklama bilgisini debug.log dosyası yerine konsola gönder</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>JSON-RPC bağlantıları için kullanıcı adı</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>JSON-RPC bağlantıları için parola</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Belirtilen IP adresinden JSON-RPC bağlantılarına izin ver</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>&lt;ip&gt; üzerinde çalışan düğüme komut gönder</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>En iyi blok değiştiğinde komut çalıştır (komuttaki %s blok özetiyle değiştirilir)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Bir cüzdan işlemi değiştiğinde komut çalıştır (komuttaki %s TxID ile değiştirilir)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Para üstü için onay iste (varsayılan: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>İşlem betiklerini kurallı PUSH işleçlerini kullanmaya zorla (varsayılan: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>İlgili bir uyarı alındığında komut çalıştır (komuttaki %s mesajla değiştirilir)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Cüzdanı en son biçime yükselt</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Anahtar havuzu boyutunu &lt;n&gt; olarak ayarla (varsayılan: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Eksik cüzdan işlemleri için blok zincirini yeniden tara</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Bozuk bir wallet.dat dosyasından özel anahtarları kurtarmayı dene</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Başlangıçta denetlenecek blok sayısı (varsayılan: 2500, 0 = tümü)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Blok doğrulamasının ne kadar kapsamlı olacağı (0-6, varsayılan: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Blokları harici blk000?.dat dosyasından içe aktar</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>En küçük blok boyutunu bayt olarak ayarla (varsayılan: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Yüksek öncelikli/düşük ücretli işlemlerin en büyük boyutunu bayt olarak ayarla (varsayılan: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>JSON-RPC bağlantıları için OpenSSL (https) kullan</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Sunucu sertifika dosyası (varsayılan: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Sunucu özel anahtarı (varsayılan: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Kabul edilen şifreler (varsayılan: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Blok oluşturma seçenekleri:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>SSL seçenekleri: (SSL kurulum talimatları için Caldrix Wiki&apos;ye bakın)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>-paytxfee=&lt;amount&gt; için geçersiz tutar: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Uyarı: -paytxfee çok yüksek ayarlanmış! Bu, bir işlem gönderdiğinizde ödeyeceğiniz işlem ücretidir.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>-mininput=&lt;amount&gt; için geçersiz tutar: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>%s cüzdanı %s veri dizininin dışında.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>%s veri dizini kilitlenemiyor. mosVantrel muhtemelen zaten çalışıyor.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>%s için geçersiz port: &apos;%s&apos; (1 ile 65535 arası kullanılabilir)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Veritabanı bütünlüğü doğrulanıyor...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>%s veritabanı ortamı başlatılırken hata oluştu! Kurtarmak için BU DİZİNİ YEDEKLEYİN, ardından wallet.dat dışındaki her şeyi silin.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Bilinmeyen -socks vekil sunucusu sürümü istendi: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>-onlynet içinde bilinmeyen ağ belirtildi: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Geçersiz -proxy adresi: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Geçersiz -tor adresi: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>-bind adresi çözümlenemiyor: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Hiçbir portta dinlenemedi. Bunu istiyorsanız -listen=0 kullanın.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>-externalip adresi çözümlenemiyor: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>-reservebalance=&lt;amount&gt; için geçersiz tutar</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Kontrol noktası imzalanamıyor, checkpointkey yanlış mı?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Blok dizini yükleniyor...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>blkindex.dat yüklenirken hata</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Blok zinciri veri dosyası içe aktarılıyor.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>%s blok dosyası içe aktarma için açılamıyor</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>-loadblock dosyalarından hiç blok içe aktarılmadı</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Önyükleme blok zinciri veri dosyası içe aktarılıyor.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Adresler yükleniyor...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Hata: düğüm başlatılamadı</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Yükleme tamamlandı</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>wallet.dat yüklenirken hata: Cüzdan bozuk</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Uyarı: wallet.dat okunurken hata! Tüm anahtarlar doğru okundu, ancak işlem verileri veya adres defteri kayıtları eksik ya da hatalı olabilir.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>wallet.dat yüklenirken hata: Cüzdan daha yeni bir mosVantrel sürümü gerektiriyor</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Cüzdanın yeniden yazılması gerekti: tamamlamak için mosVantrel&apos;i yeniden başlatın</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>wallet.dat yüklenirken hata</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Cüzdan sürümü düşürülemez</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Varsayılan adres yazılamıyor</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Uyarı: wallet.dat bozuk, veriler kurtarıldı! Özgün wallet.dat, %s içinde wallet.{timestamp}.bak olarak kaydedildi; bakiyeniz veya işlemleriniz hatalıysa bir yedekten geri yüklemelisiniz.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat bozuk, kurtarma başarısız oldu</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Cüzdan yükleniyor...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Yapılandırma dosyasında rpcpassword=&lt;password&gt; ayarlamalısınız:
%s
Dosya yoksa, yalnızca sahibinin okuyabileceği izinlerle oluşturun.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>%s seçeneğini kullanmak için</translation>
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
        <translation>%s, yapılandırma dosyasında bir rpcpassword ayarlamalısınız:
 %s
Aşağıdaki rastgele parolayı kullanmanız önerilir:
rpcuser=mosVantrelrpc
rpcpassword=%s
(bu parolayı hatırlamanız gerekmez)
Kullanıcı adı ve parola AYNI OLMAMALIDIR.
Dosya yoksa, yalnızca sahibinin okuyabileceği izinlerle oluşturun.
Sorunlardan haberdar olmak için alertnotify ayarlamanız da önerilir;
örneğin: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>RPC portu %u IPv6 üzerinde dinlemek için ayarlanırken bir hata oluştu, IPv4&apos;e geri dönülüyor: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>RPC portu %u IPv4 üzerinde dinlemek için ayarlanırken bir hata oluştu: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Veri dizinini belirt (varsayılan: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Eşleri Internet Relay Chat ile bul (varsayılan: 0 veya test ağında: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>İşlem oluştururken bundan düşük değerli girdileri yok say (varsayılan: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>JSON-RPC bağlantılarını &lt;port&gt; üzerinde dinle (varsayılan: 22246 veya test ağında: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>En büyük blok boyutunu bayt olarak ayarla (varsayılan: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Blok dosyası %s hasarlı: %s. Veri dizinini bir yedekten geri yükleyin ya da blok dosyalarını (blk0001.dat ve sonrakiler) blok dizini veritabanı %s ile birlikte kaldırın; böylece blok zinciri yeniden indirilir.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Blok dizini veritabanı %s kullanılamıyor: %s. Veri dizinini bir yedekten geri yükleyin ya da %s veritabanını blok dosyalarıyla (blk0001.dat ve sonrakiler) birlikte kaldırın; böylece blok zinciri yeniden indirilir.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Veri klasörü %s olan diskte çok az yer kaldı: %llu kB boş, en az %llu kB gerekiyor. Biraz yer açın ve mosVantrel&apos;i yeniden başlatın.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>Verilen rpcpassword, rpcuser ile aynı; buna izin verilmez: başka bir tane seçin.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Uyarı: Cüzdanın %u anahtarı hasarlı ve imzalayamıyor; cüzdanı bir yedekten geri yükleyin.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Cüzdan dosyası %s, var olmayan %s hedefini gösteren bir bağlantı. Yerine yeni bir cüzdan oluşturulmaz: bağlantının gösterdiği şeyi geri yükleyin ya da yeni bir cüzdan başlatmak için bağlantıyı kaldırın.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Cüzdan dosyası %s okunup yazılamıyor: %s</translation>
    </message>
</context>
</TS>
