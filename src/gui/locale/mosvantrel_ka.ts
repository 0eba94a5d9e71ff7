<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>mosVantrel-ის შესახებ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; ვერსია&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 mosVantrel-ის დეველოპერები</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
ეს არის ექსპერიმენტული პროგრამა.

ვრცელდება MIT პროგრამული ლიცენზიით, იხილეთ თანდართული ფაილი COPYING.

ეს პროდუქტი შეიცავს პროგრამას, რომელიც შექმნილია OpenSSL Project-ის მიერ OpenSSL Toolkit-ში გამოსაყენებლად.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>მისამართების წიგნი</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>ეს არის თქვენი mosVantrel მისამართები გადახდების მისაღებად. შეგიძლიათ თითოეულ გამგზავნს სხვადასხვა მისამართი მისცეთ, რათა თვალი ადევნოთ, ვინ გიხდით.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>ორჯერ დააწკაპუნეთ მისამართის ან ჭდის შესაცვლელად</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>ახალი მისამართის შექმნა</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>ახალი მისამართი(&amp;N)</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>მონიშნული მისამართის კოპირება სისტემურ ბუფერში</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>მისამართის კოპირება(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>QR კოდის ჩვენება(&amp;Q)</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>ხელი მოაწერეთ შეტყობინებას, რათა დაამტკიცოთ, რომ mosVantrel მისამართი თქვენ გეკუთვნით</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>შეტყობინების ხელმოწერა(&amp;M)</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>გადაამოწმეთ შეტყობინება, რათა დარწმუნდეთ, რომ ის მითითებული mosVantrel მისამართით არის ხელმოწერილი</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>შეტყობინების გადამოწმება(&amp;V)</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>მონიშნული მისამართის წაშლა სიიდან</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>წაშლა(&amp;D)</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>ჭდის კოპირება(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>რედაქტირება(&amp;E)</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>მისამართების წიგნის მონაცემების ექსპორტი</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>მძიმით გამოყოფილი ფაილი (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>ექსპორტის შეცდომა</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>ფაილში %1 ჩაწერა ვერ მოხერხდა.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>ჭდე</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>მისამართი</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ჭდის გარეშე)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>პაროლის დიალოგი</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>შეიყვანეთ პაროლი</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>ახალი პაროლი</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>გაიმეორეთ ახალი პაროლი</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>ემსახურება თანხის მარტივი გაგზავნის აკრძალვას, თუ ოპერაციული სისტემის ანგარიში კომპრომეტირებულია. რეალურ უსაფრთხოებას არ უზრუნველყოფს.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>მხოლოდ სტეიკინგისთვის</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>შეიყვანეთ საფულის ახალი პაროლი.&lt;br/&gt;გამოიყენეთ პაროლი, რომელიც შედგება &lt;b&gt;10 ან მეტი შემთხვევითი სიმბოლოსგან&lt;/b&gt; ან &lt;b&gt;რვა ან მეტი სიტყვისგან&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>საფულის დაშიფვრა</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>ამ ოპერაციისთვის საჭიროა საფულის პაროლი საფულის განსაბლოკად.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>საფულის განბლოკვა</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>ამ ოპერაციისთვის საჭიროა საფულის პაროლი საფულის გასაშიფრად.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>საფულის გაშიფვრა</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>პაროლის შეცვლა</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>შეიყვანეთ საფულის ძველი და ახალი პაროლი.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>საფულის დაშიფვრის დადასტურება</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>გაფრთხილება: თუ საფულეს დაშიფრავთ და პაროლს დაკარგავთ, &lt;b&gt;დაკარგავთ ყველა თქვენს მონეტას&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>ნამდვილად გსურთ საფულის დაშიფვრა?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>საფულის დაშიფვრა ვერ მოხერხდა</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>შეყვანილი პაროლები არ ემთხვევა.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>საფულე დაშიფრულია</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel ახლა დაიხურება დაშიფვრის დასასრულებლად. გახსოვდეთ, რომ საფულის დაშიფვრა ვერ დაიცავს თქვენს მონეტებს სრულად მავნე პროგრამისგან, რომელმაც შეიძლება თქვენი კომპიუტერი დააზიანოს.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>მნიშვნელოვანი: საფულის ფაილის ყველა წინა სარეზერვო ასლი უნდა ჩაანაცვლოთ ახლად შექმნილი, დაშიფრული საფულის ფაილით. უსაფრთხოების მიზნით, დაუშიფრავი საფულის ფაილის წინა სარეზერვო ასლები გამოუსადეგარი გახდება, როგორც კი ახალი, დაშიფრული საფულის გამოყენებას დაიწყებთ.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>საფულის დაშიფვრა ვერ მოხერხდა შიდა შეცდომის გამო. თქვენი საფულე არ დაშიფრულა.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>საფულის განბლოკვა ვერ მოხერხდა</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>საფულის გასაშიფრად შეყვანილი პაროლი არასწორია.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>საფულის გაშიფვრა ვერ მოხერხდა</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>საფულის პაროლი წარმატებით შეიცვალა.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>გაფრთხილება: ჩართულია Caps Lock!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>ბლოკების ბრაუზერი</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;პორტალი&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;ვიდეოები&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;ფორუმი&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;სოციალური ქსელები&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;ჩატი&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;მკვლევარი&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;ვებგვერდი&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;მიკრობლოგი&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;მესენჯერი&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;დაფა&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;ბლოგი&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trade&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;ვაჭრობა&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>ბლოკების მკვლევარი</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>ბლოკზე გადასვლა</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>ბლოკის სიმაღლე:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>ბლოკის ჰეში:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>მერკლის ფესვი:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>ბლოკის nNonce:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>ბლოკის nBits:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>დროის ნიშნული:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>ბლოკის სირთულე:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>ტრანზაქციის დეკოდირება</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ტრანზაქციის ID:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>გამავალი თანხა:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>საკომისიოები:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>გამოსავლები:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>შესავლები:</translation>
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
        <translation>საფულე</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>მიმოხილვა(&amp;O)</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>საფულის ზოგადი მიმოხილვის ჩვენება</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>გაგზავნა(&amp;S)</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>მონეტების გაგზავნა mosVantrel მისამართზე</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>მიღება(&amp;R)</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>გადახდების მისაღები მისამართების სიის ჩვენება</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>ისტორია(&amp;T)</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>ტრანზაქციების ისტორიის დათვალიერება</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>კონტაქტები(&amp;A)</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>შენახული მისამართებისა და ჭდეების სიის რედაქტირება</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>ბმულები(&amp;L)</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>ბმულების დათვალიერება</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>გასვლა(&amp;X)</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>აპლიკაციიდან გასვლა</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>mosVantrel-ის შესახებ(&amp;A)</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>mosVantrel-ის შესახებ ინფორმაციის ჩვენება</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Qt-ის შესახებ(&amp;Q)</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Qt-ის შესახებ ინფორმაციის ჩვენება</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>პარამეტრები(&amp;O)...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>mosVantrel-ის კონფიგურაციის პარამეტრების შეცვლა</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>ჩვენება / დამალვა(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>საფულის დაშიფვრა(&amp;E)...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>საფულის დაშიფვრა ან გაშიფვრა</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>საფულის სარეზერვო ასლი(&amp;B)...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>საფულის სარეზერვო ასლის შენახვა სხვა ადგილას</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>პაროლის შეცვლა(&amp;C)...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>საფულის დასაშიფრად გამოყენებული პაროლის შეცვლა</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>საფულის განბლოკვა(&amp;U)...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>საფულის განბლოკვა</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>საფულის დაბლოკვა(&amp;L)</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>საფულის დაბლოკვა</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>შეტყობინების ხელმოწერა(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>შეტყობინების გადამოწმება(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>ექსპორტი(&amp;E)...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>მიმდინარე ჩანართის მონაცემების ექსპორტი ფაილში</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>გამართვის კონსოლი(&amp;D)</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>გამართვისა და დიაგნოსტიკის კონსოლის გახსნა</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ფაილი(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>პარამეტრები(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>დახმარება(&amp;H)</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>ჩანართების ხელსაწყოთა ზოლი</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>mosVantrel კლიენტი</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnet]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI-ის დამუშავება</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>URI-ის დამუშავება ვერ მოხერხდა! მიზეზი შეიძლება იყოს არასწორი mosVantrel მისამართი ან URI-ის არასწორი პარამეტრები.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>საფულის სარეზერვო ასლი</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>საფულის მონაცემები (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>სარეზერვო ასლის შექმნა ვერ მოხერხდა</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>საფულის მონაცემების ახალ ადგილას შენახვისას მოხდა შეცდომა.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n აქტიური კავშირი mosVantrel ქსელთან</numerusform>
            <numerusform>%n აქტიური კავშირი mosVantrel ქსელთან</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       ქსელთან სინქრონიზაცია...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>დარჩა ~%n ბლოკი</numerusform>
            <numerusform>დარჩა ~%n ბლოკი</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>ჩამოტვირთულია ტრანზაქციების ისტორიის %2 ბლოკიდან %1 (შესრულებულია %3%).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>ჩამოტვირთულია ტრანზაქციების ისტორიის %1 ბლოკი.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>განახლებულია</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>მიმდინარეობს დაწევა...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>ბოლო მიღებული ბლოკი შეიქმნა %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>საფულე &lt;b&gt;დაშიფრულია&lt;/b&gt; და ამჟამად &lt;b&gt;განბლოკილია&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>საფულე &lt;b&gt;დაშიფრულია&lt;/b&gt; და ამჟამად &lt;b&gt;დაბლოკილია&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>სტეიკინგი მიმდინარეობს.&lt;br&gt;თქვენი წონაა %1&lt;br&gt;ქსელის წონაა %2&lt;br&gt;ჯილდოს მიღების მოსალოდნელი დროა %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>სტეიკინგი არ მიმდინარეობს, რადგან საფულე დაბლოკილია</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>სტეიკინგი არ მიმდინარეობს, რადგან საფულე ხაზგარეშეა</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>სტეიკინგი არ მიმდინარეობს, რადგან საფულე სინქრონიზდება</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>სტეიკინგი არ მიმდინარეობს, რადგან მომწიფებული მონეტები არ გაქვთ</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>სტეიკინგი არ მიმდინარეობს</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>ეს ტრანზაქცია აჭარბებს ზომის ლიმიტს. მაინც შეგიძლიათ მისი გაგზავნა %1 საკომისიოთი, რომელიც გადაეცემა თქვენი ტრანზაქციის დამამუშავებელ კვანძებს და ქსელის მხარდაჭერას უწყობს ხელს. გსურთ საკომისიოს გადახდა?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>ტრანზაქციის საკომისიოს დადასტურება</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>გაგზავნილი ტრანზაქცია</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>შემომავალი ტრანზაქცია</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>თარიღი: %1
თანხა: %2
ტიპი: %3
მისამართი: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>მოხდა კრიტიკული შეცდომა. mosVantrel ვეღარ გააგრძელებს უსაფრთხოდ მუშაობას და დაიხურება.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n წამის წინ</numerusform>
            <numerusform>%n წამის წინ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n წუთის წინ</numerusform>
            <numerusform>%n წუთის წინ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n საათის წინ</numerusform>
            <numerusform>%n საათის წინ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n დღის წინ</numerusform>
            <numerusform>%n დღის წინ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n წამი</numerusform>
            <numerusform>%n წამი</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n წუთი</numerusform>
            <numerusform>%n წუთი</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n საათი</numerusform>
            <numerusform>%n საათი</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n დღე</numerusform>
            <numerusform>%n დღე</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>ქსელის გაფრთხილება</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>მონეტების კონტროლი</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>რაოდენობა:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>ბაიტები:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>თანხა:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>პრიორიტეტი:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>საკომისიო:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>მცირე გამოსავალი:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>არა</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>საკომისიოს შემდეგ:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>ხურდა:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>ყველას (მო)ნიშვნა</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>ხის რეჟიმი</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>სიის რეჟიმი</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>თანხა</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>დადასტურებები</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>დადასტურებული</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>წონა</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ჭდე</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>მისამართი</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>თარიღი</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>პრიორიტეტი</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>მისამართის კოპირება</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>ჭდის კოპირება</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>თანხის კოპირება</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>ტრანზაქციის ID-ის კოპირება</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>რაოდენობის კოპირება</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>საკომისიოს კოპირება</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>საკომისიოს შემდგომი თანხის კოპირება</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>ბაიტების კოპირება</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>პრიორიტეტის კოპირება</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>მცირე გამოსავლის კოპირება</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>ხურდის კოპირება</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>უმაღლესი</translation>
    </message>
    <message>
        <source>high</source>
        <translation>მაღალი</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>საშუალოზე მაღალი</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>საშუალო</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>საშუალოზე დაბალი</translation>
    </message>
    <message>
        <source>low</source>
        <translation>დაბალი</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>უდაბლესი</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>დიახ</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>ეს ჭდე წითლდება, თუ ტრანზაქციის ზომა 10000 ბაიტს აღემატება.

 ეს ნიშნავს, რომ საჭიროა არანაკლებ %1 საკომისიო ყოველ კბ-ზე.

 შეიძლება განსხვავდებოდეს +/- 1 ბაიტით თითო შესავალზე.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>უფრო მაღალი პრიორიტეტის მქონე ტრანზაქციები ბლოკში მოხვედრის მეტ შანსს იღებს.

ეს ჭდე წითლდება, თუ პრიორიტეტი „საშუალოზე“ დაბალია.

 ეს ნიშნავს, რომ საჭიროა არანაკლებ %1 საკომისიო ყოველ კბ-ზე.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>ეს ჭდე წითლდება, თუ რომელიმე მიმღები %1-ზე ნაკლებ თანხას იღებს.

 ეს ნიშნავს, რომ საჭიროა არანაკლებ %2 საკომისიო. 

 თანხები, რომლებიც გადაცემის მინიმალური საკომისიოს 0.546-ჯერადზე ნაკლებია, ნაჩვენებია როგორც მტვერი.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>ეს ჭდე წითლდება, თუ ხურდა %1-ზე ნაკლებია.

 ეს ნიშნავს, რომ საჭიროა არანაკლებ %2 საკომისიო.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ჭდის გარეშე)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(ხურდა)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>ხურდა %1-დან (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>მისამართის რედაქტირება</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>ჭდე(&amp;L)</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>მისამართების წიგნის ამ ჩანაწერთან დაკავშირებული ჭდე</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>მისამართი(&amp;A)</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>მისამართების წიგნის ამ ჩანაწერთან დაკავშირებული მისამართი. მისი შეცვლა შესაძლებელია მხოლოდ გასაგზავნი მისამართებისთვის.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>ახალი მისაღები მისამართი</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>ახალი გასაგზავნი მისამართი</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>მისაღები მისამართის რედაქტირება</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>გასაგზავნი მისამართის რედაქტირება</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>შეყვანილი მისამართი „%1“ არ არის სწორი mosVantrel მისამართი.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>შეყვანილი მისამართი „%1“ უკვე არის მისამართების წიგნში.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>საფულის განბლოკვა ვერ მოხერხდა.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>ახალი გასაღების შექმნა ვერ მოხერხდა.</translation>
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
        <translation>ვერსია</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>გამოყენება:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>ბრძანების ხაზის პარამეტრები</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>ინტერფეისის პარამეტრები</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>ენის დაყენება, მაგალითად „de_DE“ (ნაგულისხმევი: სისტემის ენა)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>ჩაკეცილ მდგომარეობაში გაშვება</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>გაშვებისას მისასალმებელი ეკრანის ჩვენება (ნაგულისხმევი: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>პარამეტრები</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>მთავარი(&amp;M)</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>ტრანზაქციის არასავალდებულო საკომისიო ყოველ კბ-ზე, რომელიც ეხმარება თქვენი ტრანზაქციების სწრაფ დამუშავებას. ტრანზაქციების უმეტესობა 1 კბ-ია. რეკომენდებული საკომისიოა 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>ტრანზაქციის საკომისიოს გადახდა(&amp;F)</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>დარეზერვებული თანხა სტეიკინგში არ მონაწილეობს და ამიტომ ნებისმიერ დროს შეგიძლიათ დახარჯოთ.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>რეზერვი</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>mosVantrel-ის ავტომატური გაშვება სისტემაში შესვლის შემდეგ.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>mosVantrel-ის გაშვება სისტემაში შესვლისას(&amp;S)</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>ბლოკებისა და მისამართების მონაცემთა ბაზების გათიშვა დახურვისას. ამის შემდეგ მათი გადატანა შესაძლებელია მონაცემთა სხვა საქაღალდეში, მაგრამ დახურვა ნელდება. საფულე ყოველთვის ითიშება.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>მონაცემთა ბაზების გათიშვა დახურვისას(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>ქსელი(&amp;N)</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>mosVantrel კლიენტის პორტის ავტომატურად გახსნა როუტერზე. მუშაობს მხოლოდ მაშინ, როცა თქვენი როუტერი UPnP-ს უჭერს მხარს და ის ჩართულია.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>პორტის მიმართვა UPnP-ით(&amp;U)</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>mosVantrel ქსელთან დაკავშირება SOCKS პროქსის გავლით (მაგ. Tor-ით დაკავშირებისას).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>დაკავშირება SOCKS პროქსით(&amp;C):</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>პროქსის IP(&amp;I):</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>პროქსის IP მისამართი (მაგ. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>პორტი(&amp;P):</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>პროქსის პორტი (მაგ. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS ვერსია(&amp;V):</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>პროქსის SOCKS ვერსია (მაგ. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ფანჯარა(&amp;W)</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>ფანჯრის ჩაკეცვის შემდეგ მხოლოდ სისტემური არის ხატულის ჩვენება.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>ჩაკეცვა სისტემურ არეში ამოცანების ზოლის ნაცვლად(&amp;M)</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>ფანჯრის დახურვისას აპლიკაციის ჩაკეცვა გასვლის ნაცვლად. როცა ეს პარამეტრი ჩართულია, აპლიკაცია დაიხურება მხოლოდ მენიუში „გასვლის“ არჩევის შემდეგ.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>ჩაკეცვა დახურვისას(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>ჩვენება(&amp;D)</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>ინტერფეისის ენა(&amp;L):</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>აქ შეგიძლიათ ინტერფეისის ენის დაყენება. ეს პარამეტრი ძალაში შევა mosVantrel-ის გადატვირთვის შემდეგ.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>თანხების საჩვენებელი ერთეული(&amp;U):</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>აირჩიეთ ნაგულისხმევი ერთეული, რომელიც ინტერფეისში და მონეტების გაგზავნისას გამოჩნდება.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>აჩვენოს თუ არა mosVantrel მისამართები ტრანზაქციების სიაში.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>მისამართების ჩვენება ტრანზაქციების სიაში(&amp;D)</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>აჩვენოს თუ არა მონეტების კონტროლის ფუნქციები.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>კარგი(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>გაუქმება(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>გამოყენება(&amp;A)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>ნაგულისხმევი</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>გაფრთხილება</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>ეს პარამეტრი ძალაში შევა mosVantrel-ის გადატვირთვის შემდეგ.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>შეყვანილი პროქსის მისამართი არასწორია.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>მონეტების კონტროლის ფუნქციების ჩვენება(&amp;F)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>ფორმა</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>ნაჩვენები ინფორმაცია შეიძლება მოძველებული იყოს. კავშირის დამყარების შემდეგ თქვენი საფულე ავტომატურად სინქრონიზდება mosVantrel ქსელთან, მაგრამ ეს პროცესი ჯერ არ დასრულებულა.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;სულ:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>თქვენი მიმდინარე სრული ბალანსი</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>სტეიკი:</translation>
    </message>
    <message>
        <source>Total of coins that was staked, and do not yet count toward the current balance</source>
        <translation>სტეიკინგში არსებული მონეტების ჯამი, რომელიც ჯერ არ ითვლება მიმდინარე ბალანსში</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>მოლოდინში:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>ჯერ დაუდასტურებელი ტრანზაქციების ჯამი, რომელიც ჯერ არ ითვლება მიმდინარე ბალანსში</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>ხელმისაწვდომი:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>თქვენი მიმდინარე ხარჯვადი ბალანსი</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>მოუმწიფებელი:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>მოპოვებული ბალანსი, რომელიც ჯერ არ მომწიფებულა</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;ბოლო ტრანზაქციები&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>არ არის სინქრონიზებული</translation>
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
        <translation>mosVantrel – გამართვის ფანჯარა</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>ინფორმაცია(&amp;I)</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel-ის ბირთვი</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>კლიენტის სახელი</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>მიუწვდომელია</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>კლიენტის ვერსია</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>OpenSSL-ის გამოყენებული ვერსია</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>აწყობის თარიღი</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>გაშვების დრო</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ქსელი</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>კავშირების რაოდენობა</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>სატესტო ქსელში</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>ბლოკების ჯაჭვი</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>ბლოკების მიმდინარე რაოდენობა</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>ბლოკების სავარაუდო საერთო რაოდენობა</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>ბოლო ბლოკის დრო</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>გამართვის ჟურნალის ფაილი</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>mosVantrel-ის გამართვის ჟურნალის ფაილის გახსნა მონაცემთა მიმდინარე საქაღალდიდან. დიდი ჟურნალის ფაილებისთვის ამას შეიძლება რამდენიმე წამი დასჭირდეს.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>გახსნა(&amp;O)</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>ბრძანების ხაზის პარამეტრები</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>mosVantrel-Qt-ის დახმარების ჩვენება mosVantrel-ის ბრძანების ხაზის შესაძლო პარამეტრების სიით.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>ჩვენება(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>კონსოლი(&amp;C)</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>კონსოლის გასუფთავება</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>მოგესალმებათ mosVantrel-ის RPC კონსოლი.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>ისტორიაში გადასაადგილებლად გამოიყენეთ ზემოთ და ქვემოთ ისრები, ეკრანის გასასუფთავებლად კი &lt;b&gt;Ctrl-L&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>ხელმისაწვდომი ბრძანებების მიმოხილვისთვის აკრიფეთ &lt;b&gt;help&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>დამუშავების შეცდომა: დაუწყვილებელი &apos; ან &quot;</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>მონეტების გაგზავნა</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>მონეტების კონტროლის ფუნქციები</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>შესავლები...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>ავტომატურად არჩეული</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>სახსრები არასაკმარისია!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>რაოდენობა:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>ბაიტები:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>თანხა:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>პრიორიტეტი:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>საშუალო</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>საკომისიო:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>მცირე გამოსავალი:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>არა</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>საკომისიოს შემდეგ:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>ხურდა</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>ხურდის დაბრუნება</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>ხურდის საკუთარი მისამართი</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>ბლოკის დაყოფა</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>შესაქმნელი ბლოკების რაოდენობა:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>ბლოკის ზომა:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>ერთდროულად რამდენიმე მიმღებთან გაგზავნა</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>მიმღების დამატება(&amp;R)</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>ტრანზაქციის ყველა ველის წაშლა</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>ყველას გასუფთავება(&amp;A)</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>ბალანსი:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>გაგზავნის დადასტურება</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>გაგზავნა(&amp;E)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>შეიყვანეთ mosVantrel მისამართი (მაგ. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>შესაქმნელი ბლოკების რაოდენობა</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>რაოდენობის კოპირება</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>თანხის კოპირება</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>საკომისიოს კოპირება</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>საკომისიოს შემდგომი თანხის კოპირება</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>ბაიტების კოპირება</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>პრიორიტეტის კოპირება</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>მცირე გამოსავლის კოპირება</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>ხურდის კოპირება</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>ბლოკის დაყოფის ინსტრუმენტი რამდენიმე მისამართთან არ მუშაობს. სცადეთ ხელახლა.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>ბლოკის დაყოფის ინსტრუმენტს ამ თანხიდან მაქსიმუმ %1 ბლოკის შექმნა შეუძლია. სცადეთ ხელახლა.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %4 ბლოკად, თითოეული %5, მიმღები: %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; მიმღები: %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>მონეტების გაგზავნის დადასტურება</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>ნამდვილად გსურთ %1-ის გაგზავნა?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> და </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>გადასახდელი თანხა 0-ზე მეტი უნდა იყოს.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>მიმღების მისამართი არასწორია, გთხოვთ, ხელახლა შეამოწმოთ.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>თანხა აჭარბებს თქვენს ბალანსს.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>ჯამური თანხა %1 ტრანზაქციის საკომისიოსთან ერთად აჭარბებს თქვენს ბალანსს.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>ნაპოვნია განმეორებული მისამართი; ერთი გაგზავნისას თითოეულ მისამართზე მხოლოდ ერთხელ შეგიძლიათ გაგზავნა.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>შეცდომა: ტრანზაქციის შექმნა ვერ მოხერხდა.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>შეცდომა: ტრანზაქცია უარყოფილია. ეს შეიძლება მოხდეს, თუ თქვენი საფულის ზოგიერთი მონეტა უკვე დახარჯულია, მაგალითად, თუ wallet.dat-ის ასლი გამოიყენეთ და მონეტები ასლში დაიხარჯა, მაგრამ აქ დახარჯულად არ არის მონიშნული.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>ხურდის საკუთარი მისამართისა და ხურდის დაბრუნების ერთდროულად გამოყენება შეუძლებელია. სცადეთ ხელახლა.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>გაფრთხილება: არასწორი mosVantrel მისამართი</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ჭდის გარეშე)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>გაფრთხილება: ხურდის უცნობი მისამართი</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>ფორმა</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>მიმღები(&amp;T):</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>მისამართი, რომელზეც გადახდა გაიგზავნება  (მაგ. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>მისამართის არჩევა მისამართების წიგნიდან</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>მისამართის ჩასმა ბუფერიდან</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>ამ მიმღების წაშლა</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>ჭდე(&amp;L):</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>შეიყვანეთ ამ მისამართის ჭდე, რათა ის მისამართების წიგნში დაემატოს</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>თანხა(&amp;M):</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>შეიყვანეთ mosVantrel მისამართი (მაგ. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>ხელმოწერები – შეტყობინების ხელმოწერა / გადამოწმება</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>შეტყობინების ხელმოწერა(&amp;S)</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>შეგიძლიათ ხელი მოაწეროთ შეტყობინებებს თქვენი მისამართებით, რათა დაამტკიცოთ, რომ ისინი თქვენ გეკუთვნით. ფრთხილად იყავით, ბუნდოვანს არაფერს მოაწეროთ ხელი, რადგან ფიშინგის შეტევებმა შეიძლება სცადონ თქვენი მოტყუება, რომ თქვენი ვინაობა მათ გადასცეთ. ხელი მოაწერეთ მხოლოდ სრულად დეტალურ განცხადებებს, რომლებსაც ეთანხმებით.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>მისამართი, რომლითაც შეტყობინებას ხელი უნდა მოეწეროს (მაგ. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>შეიყვანეთ mosVantrel მისამართი (მაგ. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>მისამართის არჩევა მისამართების წიგნიდან</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>მისამართის ჩასმა ბუფერიდან</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>აქ შეიყვანეთ შეტყობინება, რომელსაც ხელის მოწერა გსურთ</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>ხელმოწერის შესაქმნელად დააწკაპუნეთ „შეტყობინების ხელმოწერაზე“</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>მიმდინარე ხელმოწერის კოპირება სისტემურ ბუფერში</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>ხელი მოაწერეთ შეტყობინებას, რათა დაამტკიცოთ, რომ ეს mosVantrel მისამართი თქვენ გეკუთვნით</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>შეტყობინების ხელმოწერის ყველა ველის გასუფთავება</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>ყველას გასუფთავება(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>შეტყობინების გადამოწმება(&amp;V)</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>შეტყობინების გადასამოწმებლად ქვემოთ შეიყვანეთ ხელმომწერის მისამართი, შეტყობინება (დარწმუნდით, რომ ხაზების გადატანები, ჰარები, ტაბულაციები და ა.შ. ზუსტად დააკოპირეთ) და ხელმოწერა. ფრთხილად იყავით, ხელმოწერაში იმაზე მეტი არ ამოიკითხოთ, რაც თავად ხელმოწერილ შეტყობინებაშია, რათა შუამავლის (man-in-the-middle) შეტევამ არ მოგატყუოთ.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>მისამართი, რომლითაც შეტყობინებას ხელი მოეწერა (მაგ. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>შეიყვანეთ mosVantrel ხელმოწერა</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>შეტყობინების გადამოწმება, რათა დარწმუნდეთ, რომ ის მითითებული mosVantrel მისამართით არის ხელმოწერილი</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>შეტყობინების გადამოწმების ყველა ველის გასუფთავება</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>შეყვანილი მისამართი არასწორია.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>გთხოვთ, შეამოწმოთ მისამართი და სცადოთ ხელახლა.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>შეყვანილი მისამართი არცერთ გასაღებს არ შეესაბამება.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>საფულის განბლოკვა გაუქმდა.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>შეყვანილი მისამართის პირადი გასაღები მიუწვდომელია.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>შეტყობინების ხელმოწერა ვერ მოხერხდა.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>შეტყობინებას ხელი მოეწერა.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>ხელმოწერის დეკოდირება ვერ მოხერხდა.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>გთხოვთ, შეამოწმოთ ხელმოწერა და სცადოთ ხელახლა.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>ხელმოწერა არ ემთხვევა შეტყობინების დაიჯესტს.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>შეტყობინების გადამოწმება ვერ მოხერხდა.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>შეტყობინება გადამოწმებულია.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>ღიაა %1-მდე</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>ღიაა %n ბლოკის განმავლობაში</numerusform>
            <numerusform>ღიაა %n ბლოკის განმავლობაში</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>კონფლიქტური</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/ხაზგარეშე</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/დაუდასტურებელი</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>სტატუსი</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, ჯერ წარმატებით არ გავრცელებულა</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, გავრცელდა %n კვანძის მეშვეობით</numerusform>
            <numerusform>, გავრცელდა %n კვანძის მეშვეობით</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>თარიღი</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>წყარო</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>შექმნილი</translation>
    </message>
    <message>
        <source>From</source>
        <translation>გამგზავნი</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>უცნობი</translation>
    </message>
    <message>
        <source>To</source>
        <translation>მიმღები</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>საკუთარი მისამართი</translation>
    </message>
    <message>
        <source>label</source>
        <translation>ჭდე</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>კრედიტი</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>მომწიფდება კიდევ %n ბლოკში</numerusform>
            <numerusform>მომწიფდება კიდევ %n ბლოკში</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>არ არის მიღებული</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>დებეტი</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>ტრანზაქციის საკომისიო</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>წმინდა თანხა</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>შეტყობინება</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>კომენტარი</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ტრანზაქციის ID</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>შექმნილი მონეტები უნდა მომწიფდეს %1 ბლოკის განმავლობაში, სანამ მათ დახარჯვას შეძლებთ. როცა ეს ბლოკი შექმენით, ის გავრცელდა ქსელში ბლოკების ჯაჭვში დასამატებლად. თუ ის ჯაჭვში ვერ მოხვდება, მისი სტატუსი შეიცვლება „არ არის მიღებულით“ და მისი დახარჯვა შეუძლებელი იქნება. ეს შეიძლება დროდადრო მოხდეს, თუ სხვა კვანძი თქვენი ბლოკიდან რამდენიმე წამში შექმნის ბლოკს.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>გამართვის ინფორმაცია</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>ტრანზაქცია</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>შესავლები</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>თანხა</translation>
    </message>
    <message>
        <source>true</source>
        <translation>ჭეშმარიტი</translation>
    </message>
    <message>
        <source>false</source>
        <translation>მცდარი</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n დადასტურება</numerusform>
            <numerusform>%n დადასტურება</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>ტრანზაქციის დეტალები</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>ეს პანელი ტრანზაქციის დეტალურ აღწერას აჩვენებს</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>თარიღი</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ტიპი</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>მისამართი</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>თანხა</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>ღიაა %1-მდე</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>ღიაა კიდევ %n ბლოკის განმავლობაში</numerusform>
            <numerusform>ღიაა კიდევ %n ბლოკის განმავლობაში</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ხაზგარეშე</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>დაუდასტურებელი</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>კონფლიქტური</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>ეს ბლოკი სხვა კვანძებს არ მიუღიათ და, სავარაუდოდ, არ იქნება მიღებული!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>შექმნილია, მაგრამ არ არის მიღებული</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>მოპოვებული</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>გაგზავნილია მისამართზე</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>მიღებულია მისამართზე</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>მიღებულია გამგზავნისგან</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>გადახდა საკუთარ თავზე</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(მიუწვდომელია)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>ტრანზაქციის სტატუსი. დადასტურებების რაოდენობის სანახავად მიიტანეთ კურსორი ამ ველზე.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>ტრანზაქციის მიღების თარიღი და დრო.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>ტრანზაქციის ტიპი.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>ტრანზაქციის დანიშნულების მისამართი.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>ბალანსიდან ჩამოჭრილი ან ბალანსზე დამატებული თანხა.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>დადასტურებული (%n დადასტურება)</numerusform>
            <numerusform>დადასტურებული (%n დადასტურება)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>მოუმწიფებელი (%n დადასტურება, ხელმისაწვდომი იქნება %1-ის შემდეგ)</numerusform>
            <numerusform>მოუმწიფებელი (%n დადასტურება, ხელმისაწვდომი იქნება %1-ის შემდეგ)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>დასტურდება (%1 რეკომენდებული დადასტურებიდან %n)</numerusform>
            <numerusform>დასტურდება (%1 რეკომენდებული დადასტურებიდან %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>ყველა</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>დღეს</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>ამ კვირაში</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>ამ თვეში</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>გასულ თვეში</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>წელს</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>დიაპაზონი...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>მიღებულია მისამართზე</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>გაგზავნილია მისამართზე</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>საკუთარ თავზე</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>მოპოვებული</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>სხვა</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>საძიებლად შეიყვანეთ მისამართი ან ჭდე</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>მინ. თანხა</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>მისამართის კოპირება</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>ჭდის კოპირება</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>თანხის კოპირება</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>ტრანზაქციის ID-ის კოპირება</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>ჭდის რედაქტირება</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>ტრანზაქციის დეტალების ჩვენება</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>ტრანზაქციების მონაცემების ექსპორტი</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>მძიმით გამოყოფილი ფაილი (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>დადასტურებული</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>თარიღი</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ტიპი</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ჭდე</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>მისამართი</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>თანხა</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>ექსპორტის შეცდომა</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>ფაილში %1 ჩაწერა ვერ მოხერხდა.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>დიაპაზონი:</translation>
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
        <translation>იგზავნება...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>გაფრთხილება: გთხოვთ, შეამოწმოთ, სწორია თუ არა თქვენი კომპიუტერის თარიღი და დრო! თუ საათი არასწორია, mosVantrel გამართულად ვერ იმუშავებს.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>გაფრთხილება: აღმოჩენილია სინქრონიზებული საკონტროლო წერტილის დარღვევა, მაგრამ გამოტოვებულია!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>გაფრთხილება: ეს ვერსია მოძველებულია, საჭიროა განახლება!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>გაფრთხილება: დისკზე ცოტა ადგილია!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>გაფრთხილება: ნაპოვნია არასწორი საკონტროლო წერტილი! ნაჩვენები ტრანზაქციები შეიძლება არასწორი იყოს! შესაძლოა, განახლება ან დეველოპერების ინფორმირება დაგჭირდეთ.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>ამ კომპიუტერზე %s-თან მიბმა ვერ ხერხდება. mosVantrel, სავარაუდოდ, უკვე გაშვებულია.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>ამ კომპიუტერზე %s-თან მიბმა ვერ ხერხდება (მიბმამ დააბრუნა შეცდომა %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>ხელახალი სკანირება...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>შეცდომა: საფულე დაბლოკილია, ტრანზაქციის შექმნა შეუძლებელია  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>შეცდომა: საფულე განბლოკილია მხოლოდ სტეიკინგისთვის, ტრანზაქციის შექმნა შეუძლებელია.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>შეცდომა: ამ ტრანზაქციას თავისი თანხის, სირთულის ან ახლახან მიღებული სახსრების გამოყენების გამო სჭირდება არანაკლებ %s ტრანზაქციის საკომისიო  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>შეცდომა: ტრანზაქციის შექმნა ვერ მოხერხდა  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>იგზავნება...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>შეცდომა: ტრანზაქცია უარყოფილია.  ეს შეიძლება მოხდეს, თუ თქვენი საფულის ზოგიერთი მონეტა უკვე დახარჯულია, მაგალითად, თუ wallet.dat-ის ასლი გამოიყენეთ და მონეტები ასლში დაიხარჯა, მაგრამ აქ დახარჯულად არ არის მონიშნული.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>არასწორი თანხა</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>სახსრები არასაკმარისია</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>გაფრთხილება: დაშიფვრის შემდეგ საფულის ფაილის გადაწერა ვერ მოხერხდა; ის შეიძლება ჯერ კიდევ შეიცავდეს დაუშიფრავ გასაღებებს.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>გაფრთხილება: დაშიფვრის შემდეგ მონაცემთა ბაზის ჟურნალების გასუფთავება ვერ მოხერხდა; ისინი შეიძლება ჯერ კიდევ შეიცავდნენ დაუშიფრავ გასაღებებს.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>საფულის ნებისმიერი ადრინდელი სარეზერვო ასლი ჯერ კიდევ შეიცავს დაუშიფრავ გასაღებებს: შექმენით ახალი სარეზერვო ასლი და გაანადგურეთ ძველები.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>ეს დახმარების შეტყობინება</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>კონფიგურაციის ფაილის მითითება (ნაგულისხმევი: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>pid ფაილის მითითება (ნაგულისხმევი: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>საფულის ფაილის მითითება (მონაცემთა საქაღალდეში)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>მონაცემთა ბაზის ქეშის ზომის დაყენება მეგაბაიტებში (ნაგულისხმევი: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>მონაცემთა ბაზის დისკური ჟურნალის ზომის დაყენება მეგაბაიტებში (ნაგულისხმევი: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>კავშირის ვადის მითითება მილიწამებში (ნაგულისხმევი: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>დაკავშირება socks პროქსით</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>გამოსაყენებელი socks პროქსის ვერსიის არჩევა (4-5, ნაგულისხმევი: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>პროქსის გამოყენება tor-ის ფარულ სერვისებთან წვდომისთვის (ნაგულისხმევი: იგივე, რაც -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>DNS ძიების დაშვება -addnode, -seednode და -connect-ისთვის</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>კავშირების მოსმენა პორტზე &lt;port&gt; (ნაგულისხმევი: 56740 ან testnet: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>კვანძებთან მაქსიმუმ &lt;n&gt; კავშირის შენარჩუნება (ნაგულისხმევი: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>დასაკავშირებელი კვანძის დამატება და კავშირის ღიად შენარჩუნების მცდელობა</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>დაკავშირება მხოლოდ მითითებულ კვანძ(ებ)თან</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>კვანძთან დაკავშირება სხვა კვანძების მისამართების მისაღებად და შემდეგ კავშირის გაწყვეტა</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>საკუთარი საჯარო მისამართის მითითება</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>დაკავშირება მხოლოდ &lt;net&gt; ქსელის კვანძებთან (IPv4, IPv6 ან Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>საკუთარი IP მისამართის აღმოჩენა (ნაგულისხმევი: 1 მოსმენისას და -externalip-ის გარეშე)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>გარედან კავშირების მიღება (ნაგულისხმევი: 1, თუ არ არის -proxy ან -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>მიბმა მითითებულ მისამართზე. IPv6-ისთვის გამოიყენეთ ჩანაწერი [host]:port</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>კვანძების მოძებნა DNS ძიებით (ნაგულისხმევი: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>მონეტების სტეიკინგი ქსელის მხარდასაჭერად და ჯილდოს მისაღებად (ნაგულისხმევი: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>დროის სინქრონიზაცია სხვა კვანძებთან. გამორთეთ, თუ თქვენი სისტემის დრო ზუსტია, მაგ. NTP-ით სინქრონიზაციისას (ნაგულისხმევი: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>საკონტროლო წერტილების სინქრონიზაციის პოლიტიკა (ნაგულისხმევი: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>არასათანადოდ მოქცეული კვანძების გათიშვის ზღვარი (ნაგულისხმევი: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>წამების რაოდენობა, რომლის განმავლობაშიც არასათანადოდ მოქცეული კვანძები ვერ დაუკავშირდებიან ხელახლა (ნაგულისხმევი: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>მიღების მაქსიმალური ბუფერი თითო კავშირზე, &lt;n&gt;*1000 ბაიტი (ნაგულისხმევი: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>გაგზავნის მაქსიმალური ბუფერი თითო კავშირზე, &lt;n&gt;*1000 ბაიტი (ნაგულისხმევი: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>ბლოკებისა და მისამართების მონაცემთა ბაზების გათიშვა. ზრდის დახურვის დროს (ნაგულისხმევი: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>თქვენ მიერ გაგზავნილ ტრანზაქციებზე დასამატებელი საკომისიო ყოველ კბ-ზე</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>ბრძანების ხაზისა და JSON-RPC ბრძანებების მიღება</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>სატესტო ქსელის გამოყენება</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>გამართვის დამატებითი ინფორმაციის გამოტანა. მოიცავს ყველა სხვა -debug* პარამეტრს</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>ქსელის გამართვის დამატებითი ინფორმაციის გამოტანა</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>გამართვის გამონატანისთვის დროის ნიშნულის წინ დართვა</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>debug.log ფაილის შემცირება კლიენტის გაშვებისას (ნაგულისხმევი: 1, თუ არ არის -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>კვალის/გამართვის ინფორმაციის გაგზავნა კონსოლში debug.log ფაილის ნაცვლად</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>მომხმარებლის სახელი JSON-RPC კავშირებისთვის</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>პაროლი JSON-RPC კავშირებისთვის</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>JSON-RPC კავშირების დაშვება მითითებული IP მისამართიდან</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>ბრძანებების გაგზავნა &lt;ip&gt;-ზე გაშვებულ კვანძზე</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>ბრძანების შესრულება, როცა საუკეთესო ბლოკი იცვლება (ბრძანებაში %s შეიცვლება ბლოკის ჰეშით)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>ბრძანების შესრულება, როცა საფულის ტრანზაქცია იცვლება (ბრძანებაში %s შეიცვლება TxID-ით)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>ხურდისთვის დადასტურებების მოთხოვნა (ნაგულისხმევი: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>ტრანზაქციის სკრიპტებისთვის კანონიკური PUSH ოპერატორების იძულებითი გამოყენება (ნაგულისხმევი: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>ბრძანების შესრულება შესაბამისი გაფრთხილების მიღებისას (ბრძანებაში %s შეიცვლება შეტყობინებით)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>საფულის განახლება უახლეს ფორმატზე</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>გასაღებების პულის ზომის დაყენება &lt;n&gt;-ზე (ნაგულისხმევი: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>ბლოკების ჯაჭვის ხელახალი სკანირება საფულის დაკარგული ტრანზაქციების მოსაძებნად</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>დაზიანებული wallet.dat-დან პირადი გასაღებების აღდგენის მცდელობა</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>რამდენი ბლოკი შემოწმდეს გაშვებისას (ნაგულისხმევი: 2500, 0 = ყველა)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>რამდენად საფუძვლიანია ბლოკების შემოწმება (0-6, ნაგულისხმევი: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>ბლოკების იმპორტი გარე blk000?.dat ფაილიდან</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>ბლოკის მინიმალური ზომის დაყენება ბაიტებში (ნაგულისხმევი: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>მაღალი პრიორიტეტის/დაბალი საკომისიოს ტრანზაქციების მაქსიმალური ზომის დაყენება ბაიტებში (ნაგულისხმევი: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>OpenSSL-ის (https) გამოყენება JSON-RPC კავშირებისთვის</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>სერვერის სერტიფიკატის ფაილი (ნაგულისხმევი: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>სერვერის პირადი გასაღები (ნაგულისხმევი: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>დასაშვები შიფრები (ნაგულისხმევი: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>პარამეტრები:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>ბლოკის შექმნის პარამეტრები:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>SSL პარამეტრები: (SSL-ის დაყენების ინსტრუქციები იხილეთ Caldrix Wiki-ში)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>არასწორი თანხა -paytxfee=&lt;amount&gt;-ისთვის: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>გაფრთხილება: -paytxfee ძალიან მაღალია! ეს არის ტრანზაქციის საკომისიო, რომელსაც ტრანზაქციის გაგზავნისას გადაიხდით.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>არასწორი თანხა -mininput=&lt;amount&gt;-ისთვის: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>საფულე %s მონაცემთა საქაღალდის %s გარეთ მდებარეობს.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>მონაცემთა საქაღალდის %s დაბლოკვა ვერ ხერხდება.  mosVantrel, სავარაუდოდ, უკვე გაშვებულია.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>არასწორი პორტი %s-ისთვის: &apos;%s&apos; (დასაშვებია 1-დან 65535-მდე)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>მონაცემთა ბაზის მთლიანობის შემოწმება...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>შეცდომა მონაცემთა ბაზის გარემოს %s ინიციალიზაციისას! აღსადგენად შექმენით ამ საქაღალდის სარეზერვო ასლი, შემდეგ კი წაშალეთ მისგან ყველაფერი wallet.dat-ის გარდა.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>მოთხოვნილია -socks პროქსის უცნობი ვერსია: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>-onlynet-ში მითითებულია უცნობი ქსელი: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>არასწორი -proxy მისამართი: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>არასწორი -tor მისამართი: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>-bind მისამართის გადაწყვეტა ვერ ხერხდება: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>ვერცერთ პორტზე მოსმენა ვერ მოხერხდა. თუ ეს გსურთ, გამოიყენეთ -listen=0.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>-externalip მისამართის გადაწყვეტა ვერ ხერხდება: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>არასწორი თანხა -reservebalance=&lt;amount&gt;-ისთვის</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>საკონტროლო წერტილის ხელმოწერა ვერ ხერხდება, არასწორი checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>ბლოკების ინდექსის ჩატვირთვა...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>blkindex.dat-ის ჩატვირთვის შეცდომა</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>ბლოკების ჯაჭვის მონაცემთა ფაილის იმპორტი.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>ბლოკების ფაილის %s გახსნა იმპორტისთვის ვერ ხერხდება</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>-loadblock ფაილებიდან არცერთი ბლოკი არ იმპორტირდა</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>ბლოკების ჯაჭვის საწყისი მონაცემთა ფაილის იმპორტი.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>მისამართების ჩატვირთვა...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>შეცდომა: კვანძის გაშვება ვერ მოხერხდა</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>ჩატვირთვა დასრულდა</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>wallet.dat-ის ჩატვირთვის შეცდომა: საფულე დაზიანებულია</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>გაფრთხილება: wallet.dat-ის წაკითხვის შეცდომა! ყველა გასაღები სწორად წაიკითხა, მაგრამ ტრანზაქციების მონაცემები ან მისამართების წიგნის ჩანაწერები შეიძლება აკლდეს ან არასწორი იყოს.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>wallet.dat-ის ჩატვირთვის შეცდომა: საფულეს mosVantrel-ის უფრო ახალი ვერსია სჭირდება</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>საჭირო გახდა საფულის გადაწერა: დასასრულებლად გადატვირთეთ mosVantrel</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>wallet.dat-ის ჩატვირთვის შეცდომა</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>საფულის ძველ ვერსიაზე დაბრუნება შეუძლებელია</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>ნაგულისხმევი მისამართის ჩაწერა ვერ ხერხდება</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>გაფრთხილება: wallet.dat დაზიანებულია, მონაცემები გადარჩენილია! თავდაპირველი wallet.dat შენახულია როგორც wallet.{timestamp}.bak საქაღალდეში %s; თუ თქვენი ბალანსი ან ტრანზაქციები არასწორია, აღადგინეთ ისინი სარეზერვო ასლიდან.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat დაზიანებულია, გადარჩენა ვერ მოხერხდა</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>საფულის ჩატვირთვა...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>კონფიგურაციის ფაილში უნდა დააყენოთ rpcpassword=&lt;password&gt;:
%s
თუ ფაილი არ არსებობს, შექმენით ის ისეთი უფლებებით, რომ მხოლოდ მფლობელს შეეძლოს წაკითხვა.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>%s პარამეტრის გამოსაყენებლად</translation>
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
        <translation>%s, კონფიგურაციის ფაილში უნდა დააყენოთ rpcpassword:
 %s
რეკომენდებულია შემდეგი შემთხვევითი პაროლის გამოყენება:
rpcuser=mosVantrelrpc
rpcpassword=%s
(ამ პაროლის დამახსოვრება საჭირო არ არის)
მომხმარებლის სახელი და პაროლი არ უნდა ემთხვეოდეს ერთმანეთს.
თუ ფაილი არ არსებობს, შექმენით ის ისეთი უფლებებით, რომ მხოლოდ მფლობელს შეეძლოს წაკითხვა.
ასევე რეკომენდებულია alertnotify-ის დაყენება, რათა პრობლემების შესახებ შეტყობინებები მიიღოთ;
მაგალითად: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>შეცდომა</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>RPC პორტის %u IPv6-ზე მოსასმენად დაყენებისას მოხდა შეცდომა, ხდება IPv4-ზე დაბრუნება: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>RPC პორტის %u IPv4-ზე მოსასმენად დაყენებისას მოხდა შეცდომა: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>მონაცემთა საქაღალდის მითითება (ნაგულისხმევი: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>კვანძების მოძებნა IRC-ით (ნაგულისხმევი: 0 ან testnet: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>ტრანზაქციების შექმნისას ამაზე ნაკლები ღირებულების შესავლების იგნორირება (ნაგულისხმევი: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>JSON-RPC კავშირების მოსმენა პორტზე &lt;port&gt; (ნაგულისხმევი: 22246 ან testnet: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>ბლოკის მაქსიმალური ზომის დაყენება ბაიტებში (ნაგულისხმევი: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>ბლოკების ფაილი %s დაზიანებულია: %s. აღადგინეთ მონაცემების საქაღალდე სარეზერვო ასლიდან, ან წაშალეთ ბლოკების ფაილები (blk0001.dat და მომდევნოები) ბლოკების ინდექსის მონაცემთა ბაზასთან %s ერთად, რომ ბლოკების ჯაჭვი ხელახლა ჩამოიტვირთოს.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>ბლოკების ინდექსის მონაცემთა ბაზის %s გამოყენება შეუძლებელია: %s. აღადგინეთ მონაცემების საქაღალდე სარეზერვო ასლიდან, ან წაშალეთ %s ბლოკების ფაილებთან (blk0001.dat და მომდევნოები) ერთად, რომ ბლოკების ჯაჭვი ხელახლა ჩამოიტვირთოს.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>დისკზე, სადაც მონაცემების საქაღალდე %s მდებარეობს, ძალიან ცოტა ადგილი დარჩა: თავისუფალია %llu kB, საჭიროა მინიმუმ %llu kB. გაათავისუფლეთ ადგილი და ხელახლა გაუშვით mosVantrel.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>მითითებული rpcpassword იგივეა, რაც rpcuser, რაც დაუშვებელია: აირჩიეთ სხვა.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>გაფრთხილება: საფულის %u გასაღები დაზიანებულია და ხელს ვერ აწერს; აღადგინეთ საფულე სარეზერვო ასლიდან.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>საფულის ფაილი %s არის ბმული, რომლის სამიზნე %s არ არსებობს. მის ადგილას ახალი საფულე არ შეიქმნება: აღადგინეთ ის, რაზეც ბმული მიუთითებს, ან წაშალეთ ბმული, რომ ახალი საფულე დაიწყოთ.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>საფულის ფაილის %s წაკითხვა და ჩაწერა ვერ ხერხდება: %s</translation>
    </message>
</context>
</TS>
