<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>حول mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;إصدار &lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>حقوق النشر © 2014-2026 مطوّرو mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
هذا برنامج تجريبي.

يُوزَّع بموجب ترخيص MIT للبرمجيات، راجع الملف المرفق COPYING.

يتضمن هذا المنتج برمجيات طوّرها مشروع OpenSSL للاستخدام في OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>دفتر العناوين</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>هذه عناوين mosVantrel الخاصة بك لاستلام المدفوعات. يمكنك إعطاء كل مرسل عنوانًا مختلفًا لتعرف من يدفع لك.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>انقر نقرًا مزدوجًا لتحرير العنوان أو التسمية</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>إنشاء عنوان جديد</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>عنوان جديد(&amp;N)</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>نسخ العنوان المحدد إلى الحافظة</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>نسخ العنوان(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>عرض رمز QR(&amp;Q)</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>توقيع رسالة لإثبات أنك تملك عنوان mosVantrel</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>توقيع رسالة(&amp;M)</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>التحقق من رسالة للتأكد من أنها موقّعة بعنوان mosVantrel محدد</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>التحقق من رسالة(&amp;V)</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>حذف العنوان المحدد من القائمة</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف(&amp;D)</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>نسخ التسمية(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>تحرير(&amp;E)</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>تصدير بيانات دفتر العناوين</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>ملف مفصول بفواصل (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>خطأ في التصدير</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>تعذّرت الكتابة إلى الملف %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(بلا تسمية)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>عبارة المرور</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>أدخل عبارة المرور</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>عبارة المرور الجديدة</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>كرّر عبارة المرور الجديدة</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>يمنع الإرسال السهل للأموال إذا اختُرق حساب نظام التشغيل. لا يوفّر أمانًا حقيقيًا.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>للتخزين فقط</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>أدخل عبارة المرور الجديدة للمحفظة.&lt;br/&gt;استخدم عبارة مرور من &lt;b&gt;10 أحرف عشوائية أو أكثر&lt;/b&gt;، أو من &lt;b&gt;ثماني كلمات أو أكثر&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>تشفير المحفظة</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>تحتاج هذه العملية إلى عبارة مرور المحفظة لفتح قفلها.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>فتح قفل المحفظة</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>تحتاج هذه العملية إلى عبارة مرور المحفظة لفك تشفيرها.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>فك تشفير المحفظة</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>تغيير عبارة المرور</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>أدخل عبارة المرور القديمة والجديدة للمحفظة.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>تأكيد تشفير المحفظة</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>تحذير: إذا شفّرت محفظتك وفقدت عبارة المرور، &lt;b&gt;فستفقد كل عملاتك&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>هل أنت متأكد من أنك تريد تشفير محفظتك؟</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>فشل تشفير المحفظة</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>عبارتا المرور المدخلتان غير متطابقتين.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>شُفّرت المحفظة</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>سيُغلق mosVantrel الآن لإكمال عملية التشفير. تذكّر أن تشفير محفظتك لا يحمي عملاتك تمامًا من السرقة بواسطة برمجيات خبيثة تصيب حاسوبك.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>مهم: يجب استبدال أي نسخ احتياطية سابقة لملف محفظتك بملف المحفظة المشفّر الذي أُنشئ حديثًا. لأسباب أمنية، تصبح النسخ الاحتياطية السابقة لملف المحفظة غير المشفّر عديمة الفائدة بمجرد أن تبدأ باستخدام المحفظة المشفّرة الجديدة.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>فشل تشفير المحفظة بسبب خطأ داخلي. لم تُشفَّر محفظتك.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>فشل فتح قفل المحفظة</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>عبارة المرور المدخلة لفك تشفير المحفظة غير صحيحة.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>فشل فك تشفير المحفظة</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>تم تغيير عبارة مرور المحفظة بنجاح.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>تحذير: مفتاح Caps Lock مفعّل!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>متصفح الكتل</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;البوابة&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;فيديو&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;المنتدى&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;التواصل&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;الدردشة&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;المستكشف&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;الموقع&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;التدوين المصغّر&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;المراسلة&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;اللوحة&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;المدوّنة&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trade&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;التداول&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>مستكشف الكتل</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>الانتقال إلى كتلة</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>ارتفاع الكتلة:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>تجزئة الكتلة:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>جذر ميركل:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce الكتلة:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits الكتلة:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>الطابع الزمني للكتلة:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>صعوبة الكتلة:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>فك ترميز معاملة</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>معرّف المعاملة:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>القيمة الخارجة:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>الرسوم:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>المخرجات:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>المدخلات:</translation>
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
        <translation>المحفظة</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>نظرة عامة(&amp;O)</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>عرض نظرة عامة على المحفظة</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>إرسال(&amp;S)</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>إرسال عملات إلى عنوان mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>استلام(&amp;R)</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>عرض قائمة العناوين لاستلام المدفوعات</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>المعاملات(&amp;T)</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>تصفّح سجل المعاملات</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>العناوين(&amp;A)</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>تحرير قائمة العناوين والتسميات المحفوظة</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>روابط(&amp;L)</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>استكشاف الروابط</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج(&amp;X)</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>إنهاء التطبيق</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>حول mosVantrel(&amp;A)</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>عرض معلومات عن mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>حول Qt(&amp;Q)</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>عرض معلومات عن Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>الخيارات(&amp;O)...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>تعديل خيارات إعداد mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>إظهار / إخفاء(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>تشفير المحفظة(&amp;E)...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>تشفير المحفظة أو فك تشفيرها</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>نسخ المحفظة احتياطيًا(&amp;B)...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>نسخ المحفظة احتياطيًا إلى مكان آخر</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>تغيير عبارة المرور(&amp;C)...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>تغيير عبارة المرور المستخدمة لتشفير المحفظة</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>فتح قفل المحفظة(&amp;U)...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>فتح قفل المحفظة</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>قفل المحفظة(&amp;L)</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>قفل المحفظة</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>توقيع رسالة(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>التحقق من رسالة(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>تصدير(&amp;E)...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>تصدير بيانات علامة التبويب الحالية إلى ملف</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>وحدة التصحيح(&amp;D)</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>فتح وحدة التحكم الخاصة بالتصحيح والتشخيص</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ملف(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>الإعدادات(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعدة(&amp;H)</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>شريط علامات التبويب</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>عميل mosVantrel</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[شبكة الاختبار]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>معالجة URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>تعذّر تحليل URI! قد يكون السبب عنوان mosVantrel غير صالح أو معاملات URI مشوّهة.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>نسخ المحفظة احتياطيًا</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>بيانات المحفظة (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>فشل النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>حدث خطأ أثناء محاولة حفظ بيانات المحفظة في المكان الجديد.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n اتصال نشط بشبكة mosVantrel</numerusform>
            <numerusform>%n اتصال نشط بشبكة mosVantrel</numerusform>
            <numerusform>%n اتصالان نشطان بشبكة mosVantrel</numerusform>
            <numerusform>%n اتصالات نشطة بشبكة mosVantrel</numerusform>
            <numerusform>%n اتصالًا نشطًا بشبكة mosVantrel</numerusform>
            <numerusform>%n اتصال نشط بشبكة mosVantrel</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       جارٍ التزامن مع الشبكة...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>يتبقى ~%n كتلة</numerusform>
            <numerusform>يتبقى ~%n كتلة</numerusform>
            <numerusform>يتبقى ~%n كتلتان</numerusform>
            <numerusform>يتبقى ~%n كتل</numerusform>
            <numerusform>يتبقى ~%n كتلة</numerusform>
            <numerusform>يتبقى ~%n كتلة</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>نُزّلت %1 من %2 كتلة من سجل المعاملات (اكتمل %3%).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>نُزّلت %1 كتلة من سجل المعاملات.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>محدّث</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>جارٍ اللحاق...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>أُنشئت آخر كتلة مستلمة %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>المحفظة &lt;b&gt;مشفّرة&lt;/b&gt; و&lt;b&gt;غير مقفلة&lt;/b&gt; حاليًا</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>المحفظة &lt;b&gt;مشفّرة&lt;/b&gt; و&lt;b&gt;مقفلة&lt;/b&gt; حاليًا</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>التخزين جارٍ.&lt;br&gt;وزنك %1&lt;br&gt;وزن الشبكة %2&lt;br&gt;الوقت المتوقع للحصول على المكافأة %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>لا تخزين لأن المحفظة مقفلة</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>لا تخزين لأن المحفظة غير متصلة</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>لا تخزين لأن المحفظة قيد التزامن</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>لا تخزين لأنه ليست لديك عملات ناضجة</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>لا تخزين</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>تتجاوز هذه المعاملة حد الحجم. لا يزال بإمكانك إرسالها مقابل رسوم قدرها %1، تذهب إلى العُقد التي تعالج معاملتك وتساعد في دعم الشبكة. هل تريد دفع الرسوم؟</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>تأكيد رسوم المعاملة</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>معاملة مُرسلة</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>معاملة واردة</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>التاريخ: %1
المبلغ: %2
النوع: %3
العنوان: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>حدث خطأ فادح. لا يستطيع mosVantrel المتابعة بأمان وسيُغلق.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>منذ %n ثانية</numerusform>
            <numerusform>منذ %n ثانية</numerusform>
            <numerusform>منذ %n ثانيتين</numerusform>
            <numerusform>منذ %n ثوانٍ</numerusform>
            <numerusform>منذ %n ثانية</numerusform>
            <numerusform>منذ %n ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>منذ %n دقيقة</numerusform>
            <numerusform>منذ %n دقيقة</numerusform>
            <numerusform>منذ %n دقيقتين</numerusform>
            <numerusform>منذ %n دقائق</numerusform>
            <numerusform>منذ %n دقيقة</numerusform>
            <numerusform>منذ %n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>منذ %n ساعة</numerusform>
            <numerusform>منذ %n ساعة</numerusform>
            <numerusform>منذ %n ساعتين</numerusform>
            <numerusform>منذ %n ساعات</numerusform>
            <numerusform>منذ %n ساعة</numerusform>
            <numerusform>منذ %n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>منذ %n يوم</numerusform>
            <numerusform>منذ %n يوم</numerusform>
            <numerusform>منذ %n يومين</numerusform>
            <numerusform>منذ %n أيام</numerusform>
            <numerusform>منذ %n يومًا</numerusform>
            <numerusform>منذ %n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n يوم</numerusform>
            <numerusform>%n يوم</numerusform>
            <numerusform>%n يومان</numerusform>
            <numerusform>%n أيام</numerusform>
            <numerusform>%n يومًا</numerusform>
            <numerusform>%n يوم</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>تنبيه الشبكة</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>التحكم بالعملات</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>الكمية:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>البايتات:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>المبلغ:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>الأولوية:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>الرسوم:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>مخرج صغير:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>بعد الرسوم:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>الباقي:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>تحديد الكل / إلغاء التحديد</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>عرض شجري</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>عرض قائمة</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>التأكيدات</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>مؤكَّد</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>الوزن</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>الأولوية</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>نسخ العنوان</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>نسخ التسمية</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>نسخ المبلغ</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>نسخ معرّف المعاملة</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>نسخ الكمية</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>نسخ الرسوم</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>نسخ المبلغ بعد الرسوم</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>نسخ البايتات</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>نسخ الأولوية</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>نسخ المخرج الصغير</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>نسخ الباقي</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>high</source>
        <translation>عالية</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>متوسطة إلى عالية</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>منخفضة إلى متوسطة</translation>
    </message>
    <message>
        <source>low</source>
        <translation>منخفضة</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>يتحوّل هذا الملصق إلى الأحمر إذا كان حجم المعاملة أكبر من 10000 بايت.

 وهذا يعني أن رسومًا لا تقل عن %1 لكل كيلوبايت مطلوبة.

 قد يختلف بمقدار +/- بايت واحد لكل مدخل.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>المعاملات ذات الأولوية الأعلى أرجح دخولًا في كتلة.

يتحوّل هذا الملصق إلى الأحمر إذا كانت الأولوية أقل من «متوسطة».

 وهذا يعني أن رسومًا لا تقل عن %1 لكل كيلوبايت مطلوبة.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>يتحوّل هذا الملصق إلى الأحمر إذا استلم أي مستلم مبلغًا أقل من %1.

 وهذا يعني أن رسومًا لا تقل عن %2 مطلوبة. 

 المبالغ الأقل من 0.546 ضعف الحد الأدنى لرسوم الترحيل تُعرض على أنها غبار.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>يتحوّل هذا الملصق إلى الأحمر إذا كان الباقي أقل من %1.

 وهذا يعني أن رسومًا لا تقل عن %2 مطلوبة.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(بلا تسمية)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(الباقي)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>الباقي من %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>تحرير العنوان</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>التسمية(&amp;L)</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>التسمية المرتبطة بمُدخل دفتر العناوين هذا</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>العنوان(&amp;A)</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>العنوان المرتبط بمُدخل دفتر العناوين هذا. لا يمكن تعديله إلا لعناوين الإرسال.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>عنوان استلام جديد</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>عنوان إرسال جديد</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>تحرير عنوان الاستلام</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>تحرير عنوان الإرسال</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>العنوان المدخل «%1» ليس عنوان mosVantrel صالحًا.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>العنوان المدخل «%1» موجود مسبقًا في دفتر العناوين.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>تعذّر فتح قفل المحفظة.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>فشل توليد مفتاح جديد.</translation>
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
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>الاستخدام:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>خيارات سطر الأوامر</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>خيارات الواجهة</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>تعيين اللغة، مثلًا «de_DE» (الافتراضي: لغة النظام)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>البدء مصغّرًا</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>عرض شاشة البداية عند التشغيل (الافتراضي: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>رئيسي(&amp;M)</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>رسوم معاملة اختيارية لكل كيلوبايت تساعد على معالجة معاملاتك بسرعة. معظم المعاملات بحجم 1 كيلوبايت. يُوصى برسوم 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>دفع رسوم المعاملة(&amp;F)</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>المبلغ المحجوز لا يشارك في التخزين ولذلك يمكن إنفاقه في أي وقت.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>المحجوز</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>تشغيل mosVantrel تلقائيًا بعد تسجيل الدخول إلى النظام.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>تشغيل mosVantrel عند تسجيل الدخول(&amp;S)</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>فصل قواعد بيانات الكتل والعناوين عند الإغلاق. يمكن حينها نقلها إلى دليل بيانات آخر، لكن الإغلاق يصبح أبطأ. المحفظة تُفصل دائمًا.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>فصل قواعد البيانات عند الإغلاق(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>الشبكة(&amp;N)</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>فتح منفذ عميل mosVantrel على الموجّه تلقائيًا. لا يعمل هذا إلا إذا كان الموجّه يدعم UPnP وكان مفعّلًا.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>تعيين المنفذ باستخدام UPnP(&amp;U)</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>الاتصال بشبكة mosVantrel عبر وكيل SOCKS (مثلًا عند الاتصال عبر Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>الاتصال عبر وكيل SOCKS(&amp;C):</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>عنوان IP للوكيل(&amp;I):</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>عنوان IP للوكيل (مثلًا 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>المنفذ(&amp;P):</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>منفذ الوكيل (مثلًا 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>إصدار SOCKS(&amp;V):</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>إصدار SOCKS للوكيل (مثلًا 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>النافذة(&amp;W)</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>عرض أيقونة في صينية النظام فقط بعد تصغير النافذة.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>التصغير إلى صينية النظام بدلًا من شريط المهام(&amp;M)</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>التصغير بدلًا من الخروج من التطبيق عند إغلاق النافذة. عند تفعيل هذا الخيار، لن يُغلق التطبيق إلا باختيار «خروج» من القائمة.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>التصغير عند الإغلاق(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>العرض(&amp;D)</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>لغة واجهة المستخدم(&amp;L):</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>يمكن تعيين لغة واجهة المستخدم هنا. يسري هذا الإعداد بعد إعادة تشغيل mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>وحدة عرض المبالغ(&amp;U):</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>اختر الوحدة الفرعية الافتراضية لعرضها في الواجهة وعند إرسال العملات.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>إظهار عناوين mosVantrel في قائمة المعاملات أو عدم إظهارها.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>عرض العناوين في قائمة المعاملات(&amp;D)</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>إظهار ميزات التحكم بالعملات أو عدم إظهارها.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>موافق(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إلغاء(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>تطبيق(&amp;A)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>يسري هذا الإعداد بعد إعادة تشغيل mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>عنوان الوكيل المدخل غير صالح.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>عرض ميزات التحكم بالعملات(&amp;F)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>قد تكون المعلومات المعروضة قديمة. تتزامن محفظتك تلقائيًا مع شبكة mosVantrel بعد إنشاء اتصال، لكن هذه العملية لم تكتمل بعد.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;الإجمالي:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>رصيدك الإجمالي الحالي</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>المخزَّن:</translation>
    </message>
    <message>
        <source>Total of coins that was staked, and do not yet count toward the current balance</source>
        <translation>إجمالي العملات المخزَّنة التي لا تُحتسب بعد في الرصيد الحالي</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>قيد الانتظار:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>إجمالي المعاملات التي لم تُؤكَّد بعد ولا تُحتسب بعد في الرصيد الحالي</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>المتاح:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>رصيدك الحالي القابل للإنفاق</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>غير ناضج:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>رصيد مُعدَّن لم ينضج بعد</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;المعاملات الأخيرة&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>غير متزامن</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RPCConsole</name>
    <message>
        <source>mosVantrel - Debug window</source>
        <translation>mosVantrel - نافذة التصحيح</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>المعلومات(&amp;I)</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>اسم العميل</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>إصدار العميل</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>إصدار OpenSSL المستخدم</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>تاريخ البناء</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>وقت بدء التشغيل</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>عدد الاتصالات</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>على شبكة الاختبار</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>سلسلة الكتل</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>العدد الحالي للكتل</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>العدد الإجمالي المقدّر للكتل</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>وقت آخر كتلة</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>ملف سجل التصحيح</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>فتح ملف سجل تصحيح mosVantrel من دليل البيانات الحالي. قد يستغرق ذلك بضع ثوانٍ لملفات السجل الكبيرة.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>فتح(&amp;O)</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>خيارات سطر الأوامر</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>عرض رسالة مساعدة mosVantrel-Qt للحصول على قائمة بخيارات سطر الأوامر الممكنة في mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>عرض(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>وحدة التحكم(&amp;C)</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>مسح وحدة التحكم</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>مرحبًا بك في وحدة تحكم RPC الخاصة بـ mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>استخدم السهمين لأعلى ولأسفل للتنقل في السجل، و&lt;b&gt;Ctrl-L&lt;/b&gt; لمسح الشاشة.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>اكتب &lt;b&gt;help&lt;/b&gt; للحصول على نظرة عامة على الأوامر المتاحة.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>خطأ في التحليل: &apos; أو &quot; غير متوازنة</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>إرسال العملات</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>ميزات التحكم بالعملات</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>المدخلات...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>محدَّدة تلقائيًا</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>الرصيد غير كافٍ!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>الكمية:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>البايتات:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>المبلغ:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>الأولوية:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>الرسوم:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>مخرج صغير:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>بعد الرسوم:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>الباقي</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>إعادة الباقي</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>عنوان مخصص للباقي</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>تقسيم الكتلة</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>عدد الكتل المراد إنشاؤها:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>حجم الكتلة:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>الإرسال إلى عدة مستلمين دفعة واحدة</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>إضافة مستلم(&amp;R)</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>إزالة كل حقول المعاملة</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>مسح الكل(&amp;A)</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>الرصيد:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>تأكيد عملية الإرسال</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>إرسال(&amp;E)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>أدخل عنوان mosVantrel (مثلًا TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>عدد الكتل المراد إنشاؤها</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>نسخ الكمية</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>نسخ المبلغ</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>نسخ الرسوم</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>نسخ المبلغ بعد الرسوم</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>نسخ البايتات</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>نسخ الأولوية</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>نسخ المخرج الصغير</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>نسخ الباقي</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>أداة تقسيم الكتلة لا تعمل مع عدة عناوين. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>يمكن لأداة تقسيم الكتلة إنشاء %1 كتلة على الأكثر من هذا المبلغ. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; في %4 كتلة قيمة كل منها %5 إلى %2 (%3)؟</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; إلى %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>تأكيد إرسال العملات</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>هل أنت متأكد من أنك تريد إرسال %1؟</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و</translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>يجب أن يكون المبلغ المراد دفعه أكبر من 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>عنوان المستلم غير صالح، يرجى التحقق منه.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>المبلغ يتجاوز رصيدك.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>يتجاوز الإجمالي رصيدك عند إضافة رسوم المعاملة البالغة %1.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>عُثر على عنوان مكرر، لا يمكن الإرسال إلى كل عنوان إلا مرة واحدة في كل عملية إرسال.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>خطأ: فشل إنشاء المعاملة.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>خطأ: رُفضت المعاملة. قد يحدث هذا إذا كانت بعض العملات في محفظتك قد أُنفقت بالفعل، كأن تكون قد استخدمت نسخة من wallet.dat وأُنفقت العملات في النسخة لكنها لم تُعلَّم هنا على أنها منفقة.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>لا يمكن استخدام عنوان مخصص للباقي وإعادة الباقي في الوقت نفسه. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>تحذير: عنوان mosVantrel غير صالح</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(بلا تسمية)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>تحذير: عنوان باقٍ غير معروف</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>ادفع إلى(&amp;T):</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>العنوان الذي تُرسل إليه الدفعة (مثلًا TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>اختيار عنوان من دفتر العناوين</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>لصق العنوان من الحافظة</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>إزالة هذا المستلم</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>التسمية(&amp;L):</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>أدخل تسمية لهذا العنوان لإضافته إلى دفتر عناوينك</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>المبلغ(&amp;M):</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>أدخل عنوان mosVantrel (مثلًا TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>التواقيع - توقيع رسالة / التحقق منها</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>توقيع رسالة(&amp;S)</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>يمكنك توقيع الرسائل بعناوينك لإثبات أنك تملكها. احذر من توقيع أي شيء مبهم، فقد تحاول هجمات التصيّد خداعك لتوقّع على التنازل عن هويتك. لا توقّع إلا على بيانات مفصّلة بالكامل توافق عليها.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>العنوان الذي ستُوقَّع به الرسالة (مثلًا TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>أدخل عنوان mosVantrel (مثلًا TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>اختيار عنوان من دفتر العناوين</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>لصق العنوان من الحافظة</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>أدخل هنا الرسالة التي تريد توقيعها</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>انقر «توقيع رسالة» لإنشاء التوقيع</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>نسخ التوقيع الحالي إلى حافظة النظام</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>توقيع الرسالة لإثبات أنك تملك عنوان mosVantrel هذا</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>إعادة تعيين كل حقول توقيع الرسالة</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>مسح الكل(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>التحقق من رسالة(&amp;V)</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>أدخل أدناه عنوان التوقيع والرسالة (تأكد من نسخ فواصل الأسطر والمسافات وعلامات الجدولة وغيرها كما هي تمامًا) والتوقيع للتحقق من الرسالة. احذر من أن تقرأ في التوقيع أكثر مما في الرسالة الموقّعة نفسها، لتجنّب الوقوع ضحية هجوم الوسيط.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>العنوان الذي وُقّعت به الرسالة (مثلًا TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>أدخل توقيع mosVantrel</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>التحقق من الرسالة للتأكد من أنها وُقّعت بعنوان mosVantrel المحدد</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>إعادة تعيين كل حقول التحقق من الرسالة</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>العنوان المدخل غير صالح.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>يرجى التحقق من العنوان والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>العنوان المدخل لا يشير إلى مفتاح.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>أُلغي فتح قفل المحفظة.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>المفتاح الخاص للعنوان المدخل غير متاح.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>فشل توقيع الرسالة.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>وُقّعت الرسالة.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>تعذّر فك ترميز التوقيع.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>يرجى التحقق من التوقيع والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>التوقيع لا يطابق ملخّص الرسالة.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>فشل التحقق من الرسالة.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>تم التحقق من الرسالة.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>مفتوحة حتى %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>مفتوحة لمدة %n كتلة</numerusform>
            <numerusform>مفتوحة لمدة %n كتلة</numerusform>
            <numerusform>مفتوحة لمدة %n كتلتين</numerusform>
            <numerusform>مفتوحة لمدة %n كتل</numerusform>
            <numerusform>مفتوحة لمدة %n كتلة</numerusform>
            <numerusform>مفتوحة لمدة %n كتلة</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>متعارضة</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/غير متصل</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/غير مؤكَّدة</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>، لم تُبثّ بنجاح بعد</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>، بُثّت عبر %n عقدة</numerusform>
            <numerusform>، بُثّت عبر %n عقدة</numerusform>
            <numerusform>، بُثّت عبر %n عقدتين</numerusform>
            <numerusform>، بُثّت عبر %n عقد</numerusform>
            <numerusform>، بُثّت عبر %n عقدة</numerusform>
            <numerusform>، بُثّت عبر %n عقدة</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>مُولَّدة</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>عنوان خاص بك</translation>
    </message>
    <message>
        <source>label</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>دائن</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>تنضج بعد %n كتلة إضافية</numerusform>
            <numerusform>تنضج بعد %n كتلة إضافية</numerusform>
            <numerusform>تنضج بعد %n كتلتين إضافيتين</numerusform>
            <numerusform>تنضج بعد %n كتل إضافية</numerusform>
            <numerusform>تنضج بعد %n كتلة إضافية</numerusform>
            <numerusform>تنضج بعد %n كتلة إضافية</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>غير مقبولة</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>مدين</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>رسوم المعاملة</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>المبلغ الصافي</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>التعليق</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>معرّف المعاملة</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>يجب أن تنضج العملات المولَّدة %1 كتلة قبل أن يمكن إنفاقها. عندما ولّدت هذه الكتلة، بُثّت إلى الشبكة لإضافتها إلى سلسلة الكتل. إذا لم تدخل السلسلة، فستتغير حالتها إلى «غير مقبولة» ولن يمكن إنفاقها. قد يحدث هذا أحيانًا إذا ولّدت عقدة أخرى كتلة خلال ثوانٍ من كتلتك.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>معلومات التصحيح</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>المعاملة</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>المدخلات</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>true</source>
        <translation>صحيح</translation>
    </message>
    <message>
        <source>false</source>
        <translation>خطأ</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n تأكيد</numerusform>
            <numerusform>%n تأكيد</numerusform>
            <numerusform>%n تأكيدان</numerusform>
            <numerusform>%n تأكيدات</numerusform>
            <numerusform>%n تأكيدًا</numerusform>
            <numerusform>%n تأكيد</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>تفاصيل المعاملة</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>يعرض هذا الجزء وصفًا مفصّلًا للمعاملة</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>مفتوحة حتى %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>مفتوحة لمدة %n كتلة أخرى</numerusform>
            <numerusform>مفتوحة لمدة %n كتلة أخرى</numerusform>
            <numerusform>مفتوحة لمدة %n كتلتين أخريين</numerusform>
            <numerusform>مفتوحة لمدة %n كتل أخرى</numerusform>
            <numerusform>مفتوحة لمدة %n كتلة أخرى</numerusform>
            <numerusform>مفتوحة لمدة %n كتلة أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>غير مؤكَّدة</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>متعارضة</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>لم تستلم أي عقدة أخرى هذه الكتلة وعلى الأرجح لن تُقبل!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>مُولَّدة لكنها غير مقبولة</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>مُعدَّنة</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>أُرسلت إلى</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>استُلمت على</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>استُلمت من</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>دفعة إلى نفسك</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(غير متاح)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>حالة المعاملة. مرّر المؤشر فوق هذا الحقل لعرض عدد التأكيدات.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>تاريخ ووقت استلام المعاملة.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>نوع المعاملة.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>عنوان وجهة المعاملة.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>المبلغ المخصوم من الرصيد أو المضاف إليه.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>مؤكَّدة (%n تأكيد)</numerusform>
            <numerusform>مؤكَّدة (%n تأكيد)</numerusform>
            <numerusform>مؤكَّدة (%n تأكيدان)</numerusform>
            <numerusform>مؤكَّدة (%n تأكيدات)</numerusform>
            <numerusform>مؤكَّدة (%n تأكيدًا)</numerusform>
            <numerusform>مؤكَّدة (%n تأكيد)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>غير ناضجة (%n تأكيد، ستتاح بعد %1)</numerusform>
            <numerusform>غير ناضجة (%n تأكيد، ستتاح بعد %1)</numerusform>
            <numerusform>غير ناضجة (%n تأكيدان، ستتاح بعد %1)</numerusform>
            <numerusform>غير ناضجة (%n تأكيدات، ستتاح بعد %1)</numerusform>
            <numerusform>غير ناضجة (%n تأكيدًا، ستتاح بعد %1)</numerusform>
            <numerusform>غير ناضجة (%n تأكيد، ستتاح بعد %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>قيد التأكيد (%n من %1 تأكيدات موصى بها)</numerusform>
            <numerusform>قيد التأكيد (%n من %1 تأكيدات موصى بها)</numerusform>
            <numerusform>قيد التأكيد (%n من %1 تأكيدات موصى بها)</numerusform>
            <numerusform>قيد التأكيد (%n من %1 تأكيدات موصى بها)</numerusform>
            <numerusform>قيد التأكيد (%n من %1 تأكيدات موصى بها)</numerusform>
            <numerusform>قيد التأكيد (%n من %1 تأكيدات موصى بها)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>هذا الأسبوع</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>هذا الشهر</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>الشهر الماضي</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>هذا العام</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>نطاق...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>استُلمت على</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>أُرسلت إلى</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>إلى نفسك</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>مُعدَّنة</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>أدخل عنوانًا أو تسمية للبحث</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>الحد الأدنى للمبلغ</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>نسخ العنوان</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>نسخ التسمية</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>نسخ المبلغ</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>نسخ معرّف المعاملة</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>تحرير التسمية</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>عرض تفاصيل المعاملة</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>تصدير بيانات المعاملات</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>ملف مفصول بفواصل (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>مؤكَّدة</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>خطأ في التصدير</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>تعذّرت الكتابة إلى الملف %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>النطاق:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>إلى</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>جارٍ الإرسال...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>تحذير: يرجى التحقق من صحة تاريخ ووقت حاسوبك! إذا كانت ساعتك خاطئة فلن يعمل mosVantrel بشكل صحيح.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>تحذير: اكتُشف انتهاك لنقطة تفتيش متزامنة، لكن تم تجاوزه!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>تحذير: هذا الإصدار قديم، الترقية مطلوبة!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>تحذير: مساحة القرص منخفضة!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>تحذير: عُثر على نقطة تفتيش غير صالحة! قد لا تكون المعاملات المعروضة صحيحة! قد تحتاج إلى الترقية أو إبلاغ المطوّرين.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>تعذّر الربط بـ %s على هذا الحاسوب. على الأرجح أن mosVantrel يعمل بالفعل.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>تعذّر الربط بـ %s على هذا الحاسوب (أعاد bind الخطأ %d، %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>جارٍ إعادة الفحص...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>خطأ: المحفظة مقفلة، تعذّر إنشاء المعاملة  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>خطأ: المحفظة مفتوحة للتخزين فقط، تعذّر إنشاء المعاملة.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>خطأ: تتطلب هذه المعاملة رسومًا لا تقل عن %s بسبب مبلغها أو تعقيدها أو استخدامها أموالًا استُلمت مؤخرًا  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>خطأ: فشل إنشاء المعاملة  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>جارٍ الإرسال...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>خطأ: رُفضت المعاملة. قد يحدث هذا إذا كانت بعض العملات في محفظتك قد أُنفقت بالفعل، كأن تكون قد استخدمت نسخة من wallet.dat وأُنفقت العملات في النسخة لكنها لم تُعلَّم هنا على أنها منفقة.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>مبلغ غير صالح</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>الرصيد غير كافٍ</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>تحذير: تعذّرت إعادة كتابة ملف المحفظة بعد التشفير؛ قد يحتوي على مفاتيح غير مشفّرة.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>تحذير: تعذّر مسح سجلات قاعدة البيانات بعد التشفير؛ قد تحتوي على مفاتيح غير مشفّرة.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>أي نسخة احتياطية سابقة للمحفظة لا تزال تحتوي على مفاتيحها غير مشفّرة: أنشئ نسخة احتياطية جديدة وأتلف القديمة.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>رسالة المساعدة هذه</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>تحديد ملف الإعداد (الافتراضي: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>تحديد ملف pid (الافتراضي: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>تحديد ملف المحفظة (داخل دليل البيانات)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>تعيين حجم ذاكرة التخزين المؤقت لقاعدة البيانات بالميغابايت (الافتراضي: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>تعيين حجم سجل القرص لقاعدة البيانات بالميغابايت (الافتراضي: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>تحديد مهلة الاتصال بالمللي ثانية (الافتراضي: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>الاتصال عبر وكيل SOCKS</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>اختيار إصدار وكيل SOCKS المراد استخدامه (4-5، الافتراضي: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>استخدام وكيل للوصول إلى خدمات Tor المخفية (الافتراضي: نفس -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>السماح باستعلامات DNS لـ -addnode و -seednode و -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>الاستماع للاتصالات على &lt;port&gt; (الافتراضي: 56740 أو على شبكة الاختبار: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>الإبقاء على &lt;n&gt; اتصال على الأكثر بالأقران (الافتراضي: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>إضافة عقدة للاتصال بها ومحاولة إبقاء الاتصال مفتوحًا</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>الاتصال بالعقد المحددة فقط</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>الاتصال بعقدة لجلب عناوين الأقران، ثم قطع الاتصال</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>تحديد عنوانك العام</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>الاتصال فقط بالعقد في الشبكة &lt;net&gt; (IPv4 أو IPv6 أو Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>اكتشاف عنوان IP الخاص بك (الافتراضي: 1 عند الاستماع ودون -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>قبول الاتصالات من الخارج (الافتراضي: 1 دون -proxy أو -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>الربط بالعنوان المحدد. استخدم الصيغة [host]:port لـ IPv6</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>العثور على الأقران باستخدام استعلام DNS (الافتراضي: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>تخزين عملاتك لدعم الشبكة والحصول على مكافأة (الافتراضي: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>مزامنة الوقت مع العقد الأخرى. عطّلها إذا كان وقت نظامك دقيقًا، مثلًا بالمزامنة مع NTP (الافتراضي: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>سياسة مزامنة نقاط التفتيش (الافتراضي: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>حد قطع الاتصال بالأقران سيئي السلوك (الافتراضي: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>عدد الثواني لمنع الأقران سيئي السلوك من إعادة الاتصال (الافتراضي: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>الحد الأقصى لمخزن الاستقبال لكل اتصال، &lt;n&gt;*1000 بايت (الافتراضي: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>الحد الأقصى لمخزن الإرسال لكل اتصال، &lt;n&gt;*1000 بايت (الافتراضي: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>فصل قواعد بيانات الكتل والعناوين. يزيد وقت الإغلاق (الافتراضي: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>الرسوم لكل كيلوبايت المضافة إلى المعاملات التي ترسلها</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>قبول أوامر سطر الأوامر وJSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>استخدام شبكة الاختبار</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>إخراج معلومات تصحيح إضافية. يتضمن كل خيارات -debug* الأخرى</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>إخراج معلومات تصحيح إضافية عن الشبكة</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>إضافة الطابع الزمني إلى بداية مخرجات التصحيح</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>تقليص ملف debug.log عند بدء تشغيل العميل (الافتراضي: 1 دون -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>إرسال معلومات التتبع والتصحيح إلى وحدة التحكم بدلًا من ملف debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>اسم المستخدم لاتصالات JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>كلمة المرور لاتصالات JSON-RPC</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>السماح باتصالات JSON-RPC من عنوان IP المحدد</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>إرسال الأوامر إلى العقدة العاملة على &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>تنفيذ أمر عند تغيّر أفضل كتلة (يُستبدل %s في الأمر بتجزئة الكتلة)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>تنفيذ أمر عند تغيّر معاملة في المحفظة (يُستبدل %s في الأمر بـ TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>اشتراط تأكيدات للباقي (الافتراضي: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>إلزام نصوص المعاملات باستخدام عوامل PUSH القياسية (الافتراضي: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>تنفيذ أمر عند استلام تنبيه ذي صلة (يُستبدل %s في الأمر بالرسالة)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>ترقية المحفظة إلى أحدث صيغة</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>تعيين حجم مجمع المفاتيح إلى &lt;n&gt; (الافتراضي: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>إعادة فحص سلسلة الكتل بحثًا عن معاملات المحفظة المفقودة</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>محاولة استعادة المفاتيح الخاصة من ملف wallet.dat تالف</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>عدد الكتل المراد فحصها عند بدء التشغيل (الافتراضي: 2500، 0 = الكل)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>مدى دقة التحقق من الكتل (0-6، الافتراضي: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>استيراد الكتل من ملف blk000?.dat خارجي</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>تعيين الحد الأدنى لحجم الكتلة بالبايت (الافتراضي: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>تعيين الحد الأقصى لحجم المعاملات عالية الأولوية أو منخفضة الرسوم بالبايت (الافتراضي: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>استخدام OpenSSL (https) لاتصالات JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>ملف شهادة الخادم (الافتراضي: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>المفتاح الخاص للخادم (الافتراضي: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>الشيفرات المقبولة (الافتراضي: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>خيارات إنشاء الكتل:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>خيارات SSL: (راجع Caldrix Wiki للاطلاع على تعليمات إعداد SSL)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>مبلغ غير صالح لـ -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>تحذير: قيمة -paytxfee مرتفعة جدًا! هذه هي رسوم المعاملة التي ستدفعها عند إرسال معاملة.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>مبلغ غير صالح لـ -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>المحفظة %s موجودة خارج دليل البيانات %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>تعذّر قفل دليل البيانات %s. على الأرجح أن mosVantrel يعمل بالفعل.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>منفذ غير صالح لـ %s: &apos;%s&apos; (المسموح من 1 إلى 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>جارٍ التحقق من سلامة قاعدة البيانات...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>خطأ في تهيئة بيئة قاعدة البيانات %s! للاستعادة، انسخ هذا الدليل احتياطيًا، ثم احذف كل ما فيه عدا wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>طُلب إصدار غير معروف لوكيل -socks: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>شبكة غير معروفة محددة في -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>عنوان -proxy غير صالح: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>عنوان -tor غير صالح: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>تعذّر تحليل عنوان -bind: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>فشل الاستماع على أي منفذ. استخدم -listen=0 إذا كنت تريد ذلك.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>تعذّر تحليل عنوان -externalip: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>مبلغ غير صالح لـ -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>تعذّر توقيع نقطة التفتيش، هل checkpointkey خاطئ؟
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>جارٍ تحميل فهرس الكتل...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>خطأ في تحميل blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>جارٍ استيراد ملف بيانات سلسلة الكتل.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>تعذّر فتح ملف الكتل %s للاستيراد</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>لم تُستورد أي كتل من ملفات -loadblock</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>جارٍ استيراد ملف بيانات التمهيد لسلسلة الكتل.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>جارٍ تحميل العناوين...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>خطأ: تعذّر بدء تشغيل العقدة</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>اكتمل التحميل</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>خطأ في تحميل wallet.dat: المحفظة تالفة</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>تحذير: خطأ في قراءة wallet.dat! قُرئت كل المفاتيح بشكل صحيح، لكن بيانات المعاملات أو مُدخلات دفتر العناوين قد تكون مفقودة أو غير صحيحة.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>خطأ في تحميل wallet.dat: تتطلب المحفظة إصدارًا أحدث من mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>لزمت إعادة كتابة المحفظة: أعد تشغيل mosVantrel للإكمال</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>خطأ في تحميل wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>تعذّر خفض إصدار المحفظة</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>تعذّرت كتابة العنوان الافتراضي</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>تحذير: ملف wallet.dat تالف، وأُنقذت البيانات! حُفظ ملف wallet.dat الأصلي باسم wallet.{timestamp}.bak في %s؛ إذا كان رصيدك أو معاملاتك غير صحيحة فعليك الاستعادة من نسخة احتياطية.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>ملف wallet.dat تالف، فشل الإنقاذ</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>جارٍ تحميل المحفظة...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>يجب تعيين rpcpassword=&lt;password&gt; في ملف الإعداد:
%s
إذا لم يكن الملف موجودًا، فأنشئه بأذونات قراءة للمالك فقط.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>لاستخدام الخيار %s</translation>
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
        <translation>%s، يجب تعيين rpcpassword في ملف الإعداد:
 %s
يُوصى باستخدام كلمة المرور العشوائية التالية:
rpcuser=mosVantrelrpc
rpcpassword=%s
(لا تحتاج إلى تذكّر كلمة المرور هذه)
يجب ألا يتطابق اسم المستخدم وكلمة المرور.
إذا لم يكن الملف موجودًا، فأنشئه بأذونات قراءة للمالك فقط.
يُوصى أيضًا بتعيين alertnotify لتُبلَّغ بالمشكلات؛
مثلًا: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>حدث خطأ أثناء إعداد منفذ RPC %u للاستماع على IPv6، سيُستخدم IPv4 بدلًا منه: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>حدث خطأ أثناء إعداد منفذ RPC %u للاستماع على IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>تحديد دليل البيانات (الافتراضي: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>العثور على الأقران باستخدام Internet Relay Chat (الافتراضي: 0 أو على شبكة الاختبار: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>عند إنشاء المعاملات، تجاهل المدخلات ذات القيمة الأقل من هذه (الافتراضي: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>الاستماع لاتصالات JSON-RPC على &lt;port&gt; (الافتراضي: 22246 أو على شبكة الاختبار: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>تعيين الحد الأقصى لحجم الكتلة بالبايت (الافتراضي: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>ملف الكتل %s تالف: %s. استعد مجلد البيانات من نسخة احتياطية، أو احذف ملفات الكتل (blk0001.dat وما يليه) مع قاعدة بيانات فهرس الكتل %s، لكي تُنزَّل سلسلة الكتل من جديد.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>لا يمكن استخدام قاعدة بيانات فهرس الكتل %s: %s. استعد مجلد البيانات من نسخة احتياطية، أو احذف %s مع ملفات الكتل (blk0001.dat وما يليه)، لكي تُنزَّل سلسلة الكتل من جديد.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>القرص الذي يحمل مجلد البيانات %s لم يبق فيه ما يكفي من المساحة: %llu كيلوبايت متاحة، ويلزم %llu كيلوبايت على الأقل. حرّر بعض المساحة ثم شغّل mosVantrel من جديد.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>كلمة مرور rpcpassword المعطاة هي نفسها rpcuser، وهذا غير مسموح به: اختر كلمة أخرى.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>تحذير: عدد مفاتيح المحفظة التالفة التي لا يمكنها التوقيع: %u؛ استعد المحفظة من نسخة احتياطية.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>ملف المحفظة %s رابط إلى %s، وهذا الهدف غير موجود. لن تُنشأ محفظة جديدة مكانه: استعد ما يشير إليه الرابط، أو احذف الرابط لبدء محفظة جديدة.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>تعذّرت قراءة ملف المحفظة %s والكتابة فيه: %s</translation>
    </message>
</context>
</TS>
