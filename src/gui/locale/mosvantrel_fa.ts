<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>دربارهٔ mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;نسخهٔ &lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>حق نشر © ۲۰۱۴-۲۰۲۶ توسعه‌دهندگان mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
این یک نرم‌افزار آزمایشی است.

تحت مجوز نرم‌افزاری MIT منتشر شده است؛ پروندهٔ همراه COPYING را ببینید.

این محصول شامل نرم‌افزاری است که پروژهٔ OpenSSL برای استفاده در OpenSSL Toolkit توسعه داده است.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>دفترچهٔ نشانی</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>این‌ها نشانی‌های mosVantrel شما برای دریافت پرداخت‌ها هستند. می‌توانید به هر فرستنده نشانی جداگانه‌ای بدهید تا بدانید چه کسی به شما پرداخت می‌کند.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>برای ویرایش نشانی یا برچسب دوبار کلیک کنید</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>ساختن نشانی جدید</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>نشانی جدید(&amp;N)</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>رونوشت نشانی انتخاب‌شده در حافظهٔ موقت</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>رونوشت نشانی(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>نمایش کد QR(&amp;Q)</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>امضای پیام برای اثبات مالکیت یک نشانی mosVantrel</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>امضای پیام(&amp;M)</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>تأیید پیام برای اطمینان از این‌که با نشانی mosVantrel مشخصی امضا شده است</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>تأیید پیام(&amp;V)</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>حذف نشانی انتخاب‌شده از فهرست</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف(&amp;D)</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>رونوشت برچسب(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>ویرایش(&amp;E)</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>صدور داده‌های دفترچهٔ نشانی</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>پروندهٔ جداشده با ویرگول (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>خطا در صدور</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>نوشتن در پروندهٔ %1 ممکن نشد.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>برچسب</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(بدون برچسب)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>عبارت عبور</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>عبارت عبور را وارد کنید</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>عبارت عبور جدید</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>تکرار عبارت عبور جدید</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>در صورت نفوذ به حساب سیستم‌عامل، از ارسال سادهٔ پول جلوگیری می‌کند. امنیت واقعی فراهم نمی‌کند.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>فقط برای سهام‌گذاری</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>عبارت عبور جدید کیف پول را وارد کنید.&lt;br/&gt;لطفاً از عبارت عبوری با &lt;b&gt;۱۰ نویسهٔ تصادفی یا بیشتر&lt;/b&gt; یا &lt;b&gt;هشت واژه یا بیشتر&lt;/b&gt; استفاده کنید.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>رمزگذاری کیف پول</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>این عملیات برای باز کردن قفل کیف پول به عبارت عبور آن نیاز دارد.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>باز کردن قفل کیف پول</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>این عملیات برای رمزگشایی کیف پول به عبارت عبور آن نیاز دارد.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>رمزگشایی کیف پول</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>تغییر عبارت عبور</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>عبارت عبور قدیمی و جدید کیف پول را وارد کنید.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>تأیید رمزگذاری کیف پول</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>هشدار: اگر کیف پول خود را رمزگذاری کنید و عبارت عبور را گم کنید، &lt;b&gt;همهٔ سکه‌هایتان را از دست می‌دهید&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>آیا مطمئنید که می‌خواهید کیف پول خود را رمزگذاری کنید؟</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>رمزگذاری کیف پول ناموفق بود</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>عبارت‌های عبور واردشده یکسان نیستند.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>کیف پول رمزگذاری شد</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel اکنون بسته می‌شود تا فرایند رمزگذاری کامل شود. به یاد داشته باشید که رمزگذاری کیف پول نمی‌تواند سکه‌های شما را به‌طور کامل از دزدیده شدن توسط بدافزارهایی که رایانه‌تان را آلوده کرده‌اند محافظت کند.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>مهم: همهٔ پشتیبان‌های قبلی پروندهٔ کیف پول باید با پروندهٔ کیف پول رمزگذاری‌شدهٔ تازه جایگزین شوند. به دلایل امنیتی، به‌محض شروع استفاده از کیف پول رمزگذاری‌شدهٔ جدید، پشتیبان‌های قبلی پروندهٔ کیف پول رمزگذاری‌نشده بی‌فایده می‌شوند.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>رمزگذاری کیف پول به دلیل خطای داخلی ناموفق بود. کیف پول شما رمزگذاری نشد.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>باز کردن قفل کیف پول ناموفق بود</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>عبارت عبور واردشده برای رمزگشایی کیف پول نادرست بود.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>رمزگشایی کیف پول ناموفق بود</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>عبارت عبور کیف پول با موفقیت تغییر کرد.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>هشدار: کلید Caps Lock روشن است!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>مرورگر بلوک</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;درگاه&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;ویدئوها&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;انجمن&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;شبکه‌های اجتماعی&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;گفت‌وگو&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;کاوشگر&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;وبگاه&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;خردنوشت&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;پیام‌رسان&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;تابلو&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;وبلاگ&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trade&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;تجارت&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>کاوشگر بلوک</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>رفتن به بلوک</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>ارتفاع بلوک:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>درهم‌ساز بلوک:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>ریشهٔ مرکل:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce بلوک:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits بلوک:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>مهر زمانی بلوک:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>سختی بلوک:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>رمزگشایی تراکنش</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>شناسهٔ تراکنش:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>مقدار خروجی:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>کارمزدها:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>خروجی‌ها:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>ورودی‌ها:</translation>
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
        <translation>کیف پول</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>نمای کلی(&amp;O)</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>نمایش نمای کلی کیف پول</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>ارسال(&amp;S)</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>ارسال سکه به یک نشانی mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>دریافت(&amp;R)</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>نمایش فهرست نشانی‌ها برای دریافت پرداخت</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>تراکنش‌ها(&amp;T)</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>مرور تاریخچهٔ تراکنش‌ها</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>نشانی‌ها(&amp;A)</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>ویرایش فهرست نشانی‌ها و برچسب‌های ذخیره‌شده</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>پیوندها(&amp;L)</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>کاوش پیوندها</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج(&amp;X)</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>خروج از برنامه</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>دربارهٔ mosVantrel(&amp;A)</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>نمایش اطلاعات دربارهٔ mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>دربارهٔ Qt(&amp;Q)</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>نمایش اطلاعات دربارهٔ Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>گزینه‌ها(&amp;O)...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>تغییر گزینه‌های پیکربندی mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>نمایش / پنهان کردن(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>رمزگذاری کیف پول(&amp;E)...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>رمزگذاری یا رمزگشایی کیف پول</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>پشتیبان‌گیری از کیف پول(&amp;B)...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>پشتیبان‌گیری از کیف پول در مکانی دیگر</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>تغییر عبارت عبور(&amp;C)...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>تغییر عبارت عبور مورد استفاده برای رمزگذاری کیف پول</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>باز کردن قفل کیف پول(&amp;U)...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>باز کردن قفل کیف پول</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>قفل کردن کیف پول(&amp;L)</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>قفل کردن کیف پول</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>امضای پیام(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>تأیید پیام(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>صدور(&amp;E)...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>صدور داده‌های زبانهٔ کنونی به یک پرونده</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>میز فرمان اشکال‌زدایی(&amp;D)</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>باز کردن میز فرمان اشکال‌زدایی و عیب‌یابی</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>پرونده(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>تنظیمات(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>راهنما(&amp;H)</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>نوار ابزار زبانه‌ها</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>کارخواه mosVantrel</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[شبکهٔ آزمایشی]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>پردازش URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>URI را نمی‌توان تجزیه کرد! علت ممکن است نشانی نامعتبر mosVantrel یا پارامترهای نادرست URI باشد.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>پشتیبان‌گیری از کیف پول</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>داده‌های کیف پول (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>پشتیبان‌گیری ناموفق بود</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>هنگام تلاش برای ذخیرهٔ داده‌های کیف پول در مکان جدید خطایی رخ داد.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n اتصال فعال به شبکهٔ mosVantrel</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       همگام‌سازی با شبکه...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n بلوک باقی مانده</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>%1 از %2 بلوک تاریخچهٔ تراکنش‌ها بارگیری شد (%3% انجام شد).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>%1 بلوک تاریخچهٔ تراکنش‌ها بارگیری شد.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>به‌روز</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>در حال رسیدن...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>آخرین بلوک دریافتی %1 تولید شده است.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>کیف پول &lt;b&gt;رمزگذاری‌شده&lt;/b&gt; و اکنون &lt;b&gt;باز&lt;/b&gt; است</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>کیف پول &lt;b&gt;رمزگذاری‌شده&lt;/b&gt; و اکنون &lt;b&gt;قفل&lt;/b&gt; است</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>در حال سهام‌گذاری.&lt;br&gt;وزن شما %1 است&lt;br&gt;وزن شبکه %2 است&lt;br&gt;زمان تخمینی دریافت پاداش %3 است</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>سهام‌گذاری انجام نمی‌شود چون کیف پول قفل است</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>سهام‌گذاری انجام نمی‌شود چون کیف پول برون‌خط است</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>سهام‌گذاری انجام نمی‌شود چون کیف پول در حال همگام‌سازی است</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>سهام‌گذاری انجام نمی‌شود چون سکهٔ بالغ ندارید</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>سهام‌گذاری انجام نمی‌شود</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>این تراکنش از حد اندازه بزرگ‌تر است. همچنان می‌توانید آن را با کارمزد %1 بفرستید که به گره‌هایی که تراکنش شما را پردازش می‌کنند می‌رسد و به پشتیبانی از شبکه کمک می‌کند. آیا می‌خواهید کارمزد را بپردازید؟</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>تأیید کارمزد تراکنش</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>تراکنش ارسالی</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>تراکنش دریافتی</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>تاریخ: %1
مقدار: %2
نوع: %3
نشانی: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>خطای مهلکی رخ داد. mosVantrel دیگر نمی‌تواند با اطمینان ادامه دهد و بسته می‌شود.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n ثانیه پیش</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n دقیقه پیش</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n ساعت پیش</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n روز پیش</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n ثانیه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n دقیقه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ساعت</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n روز</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>هشدار شبکه</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>کنترل سکه</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>تعداد:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>بایت:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>مقدار:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>اولویت:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>کارمزد:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>خروجی کم:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>پس از کارمزد:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>باقیمانده:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>انتخاب همه / لغو انتخاب</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>حالت درختی</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>حالت فهرستی</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>تأییدها</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>تأییدشده</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>وزن</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>برچسب</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>اولویت</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>رونوشت نشانی</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>رونوشت برچسب</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>رونوشت مقدار</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>رونوشت شناسهٔ تراکنش</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>رونوشت تعداد</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>رونوشت کارمزد</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>رونوشت مقدار پس از کارمزد</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>رونوشت بایت‌ها</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>رونوشت اولویت</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>رونوشت خروجی کم</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>رونوشت باقیمانده</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>بالاترین</translation>
    </message>
    <message>
        <source>high</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>متوسط رو به بالا</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>کم رو به متوسط</translation>
    </message>
    <message>
        <source>low</source>
        <translation>کم</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>کمترین</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>اگر اندازهٔ تراکنش بیش از ۱۰۰۰۰ بایت باشد، این برچسب قرمز می‌شود.

 این یعنی دست‌کم %1 کارمزد برای هر کیلوبایت لازم است.

 ممکن است برای هر ورودی +/- ۱ بایت تفاوت داشته باشد.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>تراکنش‌های با اولویت بالاتر احتمال بیشتری دارد که وارد بلوک شوند.

اگر اولویت کمتر از «متوسط» باشد، این برچسب قرمز می‌شود.

 این یعنی دست‌کم %1 کارمزد برای هر کیلوبایت لازم است.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>اگر هر گیرنده‌ای مقداری کمتر از %1 دریافت کند، این برچسب قرمز می‌شود.

 این یعنی دست‌کم %2 کارمزد لازم است. 

 مقادیر کمتر از ۰٫۵۴۶ برابر کمینهٔ کارمزد بازپخش به‌عنوان گرد نمایش داده می‌شوند.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>اگر باقیمانده کمتر از %1 باشد، این برچسب قرمز می‌شود.

 این یعنی دست‌کم %2 کارمزد لازم است.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(بدون برچسب)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(باقیمانده)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>باقیمانده از %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>ویرایش نشانی</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>برچسب(&amp;L)</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>برچسب مرتبط با این مدخل دفترچهٔ نشانی</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>نشانی(&amp;A)</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>نشانی مرتبط با این مدخل دفترچهٔ نشانی. فقط نشانی‌های ارسال را می‌توان تغییر داد.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>نشانی دریافت جدید</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>نشانی ارسال جدید</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>ویرایش نشانی دریافت</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>ویرایش نشانی ارسال</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>نشانی واردشدهٔ «%1» یک نشانی معتبر mosVantrel نیست.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>نشانی واردشدهٔ «%1» از پیش در دفترچهٔ نشانی هست.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>باز کردن قفل کیف پول ممکن نشد.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>ساختن کلید جدید ناموفق بود.</translation>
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
        <translation>نسخه</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>کاربرد:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>گزینه‌های خط فرمان</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>گزینه‌های رابط کاربری</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>تنظیم زبان، برای نمونه «de_DE» (پیش‌فرض: زبان سیستم)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>آغاز به‌صورت کوچک‌شده</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>نمایش صفحهٔ آغازین هنگام اجرا (پیش‌فرض: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>گزینه‌ها</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>اصلی(&amp;M)</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>کارمزد اختیاری تراکنش برای هر کیلوبایت که کمک می‌کند تراکنش‌هایتان سریع پردازش شوند. بیشتر تراکنش‌ها ۱ کیلوبایت‌اند. کارمزد 5.00 پیشنهاد می‌شود.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>پرداخت کارمزد تراکنش(&amp;F)</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>مقدار رزروشده در سهام‌گذاری شرکت نمی‌کند و بنابراین هر زمان قابل خرج است.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>رزرو</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>اجرای خودکار mosVantrel پس از ورود به سیستم.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>اجرای mosVantrel هنگام ورود به سیستم(&amp;S)</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>جدا کردن پایگاه‌های دادهٔ بلوک و نشانی هنگام خاموش شدن. در این صورت می‌توان آن‌ها را به پوشهٔ دادهٔ دیگری برد، اما خاموش شدن کندتر می‌شود. کیف پول همیشه جدا می‌شود.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>جدا کردن پایگاه‌های داده هنگام خاموش شدن(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>شبکه(&amp;N)</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>باز کردن خودکار درگاه کارخواه mosVantrel در مسیریاب. فقط وقتی کار می‌کند که مسیریاب از UPnP پشتیبانی کند و فعال باشد.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>نگاشت درگاه با UPnP(&amp;U)</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>اتصال به شبکهٔ mosVantrel از طریق پراکسی SOCKS (مثلاً هنگام اتصال از طریق Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>اتصال از طریق پراکسی SOCKS(&amp;C):</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>IP پراکسی(&amp;I):</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>نشانی IP پراکسی (مثلاً 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>درگاه(&amp;P):</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>درگاه پراکسی (مثلاً 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>نسخهٔ SOCKS(&amp;V):</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>نسخهٔ SOCKS پراکسی (مثلاً 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>پنجره(&amp;W)</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>پس از کوچک کردن پنجره فقط نماد سینی نمایش داده شود.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>کوچک کردن به سینی به‌جای نوار وظیفه(&amp;M)</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>هنگام بستن پنجره، به‌جای خروج از برنامه کوچک شود. با فعال بودن این گزینه، برنامه فقط با انتخاب «خروج» از منو بسته می‌شود.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>کوچک کردن هنگام بستن(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>نمایش(&amp;D)</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>زبان رابط کاربری(&amp;L):</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>زبان رابط کاربری را می‌توان اینجا تنظیم کرد. این تنظیم پس از راه‌اندازی دوبارهٔ mosVantrel اعمال می‌شود.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>واحد نمایش مقادیر(&amp;U):</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>زیرواحد پیش‌فرض برای نمایش در رابط کاربری و هنگام ارسال سکه را انتخاب کنید.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>نمایش یا عدم نمایش نشانی‌های mosVantrel در فهرست تراکنش‌ها.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>نمایش نشانی‌ها در فهرست تراکنش‌ها(&amp;D)</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>نمایش یا عدم نمایش امکانات کنترل سکه.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>تأیید(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>لغو(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>اعمال(&amp;A)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>پیش‌فرض</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>این تنظیم پس از راه‌اندازی دوبارهٔ mosVantrel اعمال می‌شود.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>نشانی پراکسی داده‌شده نامعتبر است.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>نمایش امکانات کنترل سکه(&amp;F)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>فرم</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>اطلاعات نمایش‌داده‌شده ممکن است قدیمی باشد. کیف پول شما پس از برقراری اتصال به‌طور خودکار با شبکهٔ mosVantrel همگام می‌شود، اما این فرایند هنوز کامل نشده است.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;مجموع:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>موجودی کل کنونی شما</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>سهام:</translation>
    </message>
    <message>
        <source>Total of coins that was staked, and do not yet count toward the current balance</source>
        <translation>مجموع سکه‌هایی که سهام‌گذاری شده‌اند و هنوز در موجودی کنونی حساب نمی‌شوند</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>در انتظار:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>مجموع تراکنش‌هایی که هنوز تأیید نشده‌اند و هنوز در موجودی کنونی حساب نمی‌شوند</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>در دسترس:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>موجودی قابل خرج کنونی شما</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>نابالغ:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>موجودی استخراج‌شده‌ای که هنوز بالغ نشده است</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;تراکنش‌های اخیر&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>ناهمگام</translation>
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
        <translation>mosVantrel - پنجرهٔ اشکال‌زدایی</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>اطلاعات(&amp;I)</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>نام کارخواه</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>ناموجود</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>نسخهٔ کارخواه</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>نسخهٔ OpenSSL مورد استفاده</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>تاریخ ساخت</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>زمان آغاز</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>شبکه</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>تعداد اتصال‌ها</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>روی شبکهٔ آزمایشی</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>زنجیرهٔ بلوک</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>تعداد کنونی بلوک‌ها</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>تخمین کل بلوک‌ها</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>زمان آخرین بلوک</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>پروندهٔ گزارش اشکال‌زدایی</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>باز کردن پروندهٔ گزارش اشکال‌زدایی mosVantrel از پوشهٔ دادهٔ کنونی. برای پرونده‌های گزارش بزرگ ممکن است چند ثانیه طول بکشد.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>باز کردن(&amp;O)</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>گزینه‌های خط فرمان</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>نمایش پیام راهنمای mosVantrel-Qt برای دریافت فهرست گزینه‌های ممکن خط فرمان mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>نمایش(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>میز فرمان(&amp;C)</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>پاک کردن میز فرمان</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>به میز فرمان RPC در mosVantrel خوش آمدید.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>برای پیمایش تاریخچه از کلیدهای جهت‌نمای بالا و پایین و برای پاک کردن صفحه از &lt;b&gt;Ctrl-L&lt;/b&gt; استفاده کنید.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>برای مرور فرمان‌های موجود &lt;b&gt;help&lt;/b&gt; را بنویسید.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>خطای تجزیه: &apos; یا &quot; بسته نشده است</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>ارسال سکه</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>امکانات کنترل سکه</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>ورودی‌ها...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>انتخاب خودکار</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>موجودی کافی نیست!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>تعداد:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>بایت:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>مقدار:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>اولویت:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>کارمزد:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>خروجی کم:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>پس از کارمزد:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>باقیمانده</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>بازگرداندن باقیمانده</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>نشانی دلخواه برای باقیمانده</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>تقسیم بلوک</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>تعداد بلوک‌هایی که ساخته شوند:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>اندازهٔ بلوک:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>ارسال هم‌زمان به چند گیرنده</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>افزودن گیرنده(&amp;R)</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>حذف همهٔ فیلدهای تراکنش</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>پاک کردن همه(&amp;A)</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>موجودی:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>تأیید عمل ارسال</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>ارسال(&amp;E)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>یک نشانی mosVantrel وارد کنید (مثلاً TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>تعداد بلوک‌هایی که ساخته شوند</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>رونوشت تعداد</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>رونوشت مقدار</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>رونوشت کارمزد</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>رونوشت مقدار پس از کارمزد</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>رونوشت بایت‌ها</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>رونوشت اولویت</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>رونوشت خروجی کم</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>رونوشت باقیمانده</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>ابزار تقسیم بلوک با چند نشانی کار نمی‌کند. دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>ابزار تقسیم بلوک دست‌بالا %1 بلوک از این مقدار می‌سازد. دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; در %4 بلوک هرکدام %5 به %2 (%3)؟</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; به %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>تأیید ارسال سکه</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>آیا مطمئنید که می‌خواهید %1 بفرستید؟</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>مقدار پرداختی باید بیشتر از 0 باشد.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>نشانی گیرنده معتبر نیست، لطفاً دوباره بررسی کنید.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>مقدار از موجودی شما بیشتر است.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>با احتساب کارمزد تراکنش %1، مجموع از موجودی شما بیشتر می‌شود.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>نشانی تکراری یافت شد؛ در هر عملیات ارسال فقط یک بار می‌توان به هر نشانی فرستاد.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>خطا: ساختن تراکنش ناموفق بود.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>خطا: تراکنش رد شد. این ممکن است وقتی رخ دهد که برخی از سکه‌های کیف پول شما پیش‌تر خرج شده باشند، مثلاً اگر از رونوشتی از wallet.dat استفاده کرده‌اید و سکه‌ها در رونوشت خرج شده‌اند اما اینجا خرج‌شده علامت نخورده‌اند.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>نمی‌توان هم‌زمان از نشانی دلخواه برای باقیمانده و بازگرداندن باقیمانده استفاده کرد. دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>هشدار: نشانی mosVantrel نامعتبر</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(بدون برچسب)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>هشدار: نشانی باقیماندهٔ ناشناخته</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>فرم</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>پرداخت به(&amp;T):</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>نشانی‌ای که پرداخت به آن فرستاده می‌شود (مثلاً TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>انتخاب نشانی از دفترچهٔ نشانی</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>چسباندن نشانی از حافظهٔ موقت</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>حذف این گیرنده</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>برچسب(&amp;L):</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>برای افزودن این نشانی به دفترچهٔ نشانی، برچسبی برای آن وارد کنید</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>مقدار(&amp;M):</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>یک نشانی mosVantrel وارد کنید (مثلاً TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>امضاها - امضا / تأیید پیام</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>امضای پیام(&amp;S)</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>می‌توانید با نشانی‌هایتان پیام‌ها را امضا کنید تا ثابت کنید مالک آن‌ها هستید. مراقب باشید چیز مبهمی را امضا نکنید، چون حملات فیشینگ ممکن است بکوشند شما را فریب دهند تا هویت خود را به آن‌ها واگذار کنید. فقط بیانیه‌های کاملاً مشروحی را امضا کنید که با آن‌ها موافقید.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>نشانی‌ای که پیام با آن امضا می‌شود (مثلاً TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>یک نشانی mosVantrel وارد کنید (مثلاً TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>انتخاب یک نشانی از دفترچهٔ نشانی</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>چسباندن نشانی از حافظهٔ موقت</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>پیامی را که می‌خواهید امضا کنید اینجا وارد کنید</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>برای ساختن امضا روی «امضای پیام» کلیک کنید</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>رونوشت امضای کنونی در حافظهٔ موقت سیستم</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>امضای پیام برای اثبات این‌که مالک این نشانی mosVantrel هستید</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>بازنشانی همهٔ فیلدهای امضای پیام</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>پاک کردن همه(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>تأیید پیام(&amp;V)</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>برای تأیید پیام، نشانی امضاکننده، پیام (مطمئن شوید شکست خط‌ها، فاصله‌ها، جهش‌ها و غیره را دقیقاً رونوشت می‌کنید) و امضا را در زیر وارد کنید. مراقب باشید بیش از آنچه در خود پیام امضاشده آمده از امضا برداشت نکنید تا فریب حملهٔ مرد میانی را نخورید.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>نشانی‌ای که پیام با آن امضا شده است (مثلاً TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>امضای mosVantrel را وارد کنید</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>تأیید پیام برای اطمینان از این‌که با نشانی mosVantrel مشخص‌شده امضا شده است</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>بازنشانی همهٔ فیلدهای تأیید پیام</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>نشانی واردشده نامعتبر است.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>لطفاً نشانی را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>نشانی واردشده به هیچ کلیدی اشاره نمی‌کند.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>باز کردن قفل کیف پول لغو شد.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>کلید خصوصی نشانی واردشده در دسترس نیست.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>امضای پیام ناموفق بود.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>پیام امضا شد.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>رمزگشایی امضا ممکن نشد.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>لطفاً امضا را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>امضا با چکیدهٔ پیام مطابقت ندارد.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>تأیید پیام ناموفق بود.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>پیام تأیید شد.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>باز تا %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>باز برای %n بلوک</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>متعارض</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/برون‌خط</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/تأییدنشده</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>، هنوز با موفقیت پخش نشده است</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>، از طریق %n گره پخش شد</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>منبع</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>تولیدشده</translation>
    </message>
    <message>
        <source>From</source>
        <translation>از</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ناشناخته</translation>
    </message>
    <message>
        <source>To</source>
        <translation>به</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>نشانی خودتان</translation>
    </message>
    <message>
        <source>label</source>
        <translation>برچسب</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>بستانکار</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>پس از %n بلوک دیگر بالغ می‌شود</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>پذیرفته نشد</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>بدهکار</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>کارمزد تراکنش</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>مقدار خالص</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>توضیح</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>شناسهٔ تراکنش</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>سکه‌های تولیدشده پیش از خرج شدن باید %1 بلوک بالغ شوند. وقتی این بلوک را تولید کردید، برای افزوده شدن به زنجیرهٔ بلوک در شبکه پخش شد. اگر وارد زنجیره نشود، وضعیتش به «پذیرفته نشد» تغییر می‌کند و قابل خرج نخواهد بود. اگر گرهٔ دیگری چند ثانیه پس از شما بلوکی تولید کند، گاهی چنین می‌شود.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>اطلاعات اشکال‌زدایی</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>تراکنش</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>ورودی‌ها</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>true</source>
        <translation>درست</translation>
    </message>
    <message>
        <source>false</source>
        <translation>نادرست</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n تأیید</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>جزئیات تراکنش</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>این بخش توضیح مفصل تراکنش را نشان می‌دهد</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>باز تا %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>باز برای %n بلوک دیگر</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>برون‌خط</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>تأییدنشده</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>متعارض</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>این بلوک توسط هیچ گرهٔ دیگری دریافت نشده و احتمالاً پذیرفته نخواهد شد!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>تولید شد اما پذیرفته نشد</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>استخراج‌شده</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>ارسال به</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>دریافت با</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>دریافت از</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>پرداخت به خودتان</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(ناموجود)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>وضعیت تراکنش. برای دیدن تعداد تأییدها نشانگر را روی این فیلد نگه دارید.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>تاریخ و زمان دریافت تراکنش.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>نوع تراکنش.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>نشانی مقصد تراکنش.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>مقدار کسرشده از موجودی یا افزوده‌شده به آن.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>تأییدشده (%n تأیید)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>نابالغ (%n تأیید، پس از %1 در دسترس خواهد بود)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>در حال تأیید (%n از %1 تأیید پیشنهادی)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>همه</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>امروز</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>این هفته</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>این ماه</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>ماه گذشته</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>امسال</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>بازه...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>دریافت با</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>ارسال به</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>به خودتان</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>استخراج‌شده</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>دیگر</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>برای جست‌وجو نشانی یا برچسب وارد کنید</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>کمترین مقدار</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>رونوشت نشانی</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>رونوشت برچسب</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>رونوشت مقدار</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>رونوشت شناسهٔ تراکنش</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>ویرایش برچسب</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>نمایش جزئیات تراکنش</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>صدور داده‌های تراکنش</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>پروندهٔ جداشده با ویرگول (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>تأییدشده</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>برچسب</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>شناسه</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>خطا در صدور</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>نوشتن در پروندهٔ %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>بازه:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>تا</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>در حال ارسال...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>هشدار: لطفاً درستی تاریخ و زمان رایانهٔ خود را بررسی کنید! اگر ساعت شما نادرست باشد، mosVantrel درست کار نخواهد کرد.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>هشدار: نقض نقطهٔ وارسی همگام‌شده شناسایی شد، اما نادیده گرفته شد!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>هشدار: این نسخه منسوخ است، ارتقا لازم است!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>هشدار: فضای دیسک کم است!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>هشدار: نقطهٔ وارسی نامعتبری یافت شد! تراکنش‌های نمایش‌داده‌شده ممکن است درست نباشند! شاید لازم باشد ارتقا دهید یا به توسعه‌دهندگان اطلاع دهید.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>اتصال به %s روی این رایانه ممکن نیست. احتمالاً mosVantrel از پیش در حال اجراست.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>اتصال به %s روی این رایانه ممکن نیست (bind خطای %d را برگرداند، %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>در حال پویش دوباره...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>خطا: کیف پول قفل است، ساختن تراکنش ممکن نیست  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>خطا: قفل کیف پول فقط برای سهام‌گذاری باز شده است، ساختن تراکنش ممکن نیست.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>خطا: این تراکنش به دلیل مقدار، پیچیدگی یا استفاده از وجوه تازه دریافت‌شده به کارمزد تراکنشی دست‌کم برابر %s نیاز دارد  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>خطا: ساختن تراکنش ناموفق بود  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>در حال ارسال...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>خطا: تراکنش رد شد. این ممکن است وقتی رخ دهد که برخی از سکه‌های کیف پول شما پیش‌تر خرج شده باشند، مثلاً اگر از رونوشتی از wallet.dat استفاده کرده‌اید و سکه‌ها در رونوشت خرج شده‌اند اما اینجا خرج‌شده علامت نخورده‌اند.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>مقدار نامعتبر</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>موجودی کافی نیست</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>هشدار: پس از رمزگذاری، پروندهٔ کیف پول دوباره نوشته نشد؛ ممکن است هنوز کلیدهای رمزگذاری‌نشده داشته باشد.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>هشدار: پس از رمزگذاری، گزارش‌های پایگاه داده پاک نشدند؛ ممکن است هنوز کلیدهای رمزگذاری‌نشده داشته باشند.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>هر پشتیبان قبلی کیف پول هنوز کلیدهایش را رمزگذاری‌نشده نگه می‌دارد: پشتیبان جدیدی بسازید و قدیمی‌ها را نابود کنید.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>این پیام راهنما</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>تعیین پروندهٔ پیکربندی (پیش‌فرض: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>تعیین پروندهٔ pid (پیش‌فرض: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>تعیین پروندهٔ کیف پول (درون پوشهٔ داده)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>تنظیم اندازهٔ حافظهٔ نهان پایگاه داده به مگابایت (پیش‌فرض: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>تنظیم اندازهٔ گزارش دیسک پایگاه داده به مگابایت (پیش‌فرض: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>تعیین مهلت اتصال به میلی‌ثانیه (پیش‌فرض: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>اتصال از طریق پراکسی SOCKS</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>انتخاب نسخهٔ پراکسی SOCKS برای استفاده (4-5، پیش‌فرض: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>استفاده از پراکسی برای دسترسی به سرویس‌های پنهان Tor (پیش‌فرض: همانند -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>اجازهٔ جست‌وجوی DNS برای -addnode و -seednode و -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>شنود اتصال‌ها روی &lt;port&gt; (پیش‌فرض: 56740 یا در شبکهٔ آزمایشی: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>نگه‌داشتن دست‌بالا &lt;n&gt; اتصال با همتایان (پیش‌فرض: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>افزودن گره‌ای برای اتصال و تلاش برای باز نگه‌داشتن اتصال</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>اتصال فقط به گره‌های مشخص‌شده</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>اتصال به یک گره برای دریافت نشانی همتایان، سپس قطع اتصال</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>تعیین نشانی عمومی خودتان</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>اتصال فقط به گره‌های شبکهٔ &lt;net&gt; (IPv4، IPv6 یا Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>کشف نشانی IP خودتان (پیش‌فرض: 1 هنگام شنود و بدون -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>پذیرش اتصال از بیرون (پیش‌فرض: 1 اگر -proxy یا -connect نباشد)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>اتصال به نشانی داده‌شده. برای IPv6 از نگارش [host]:port استفاده کنید</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>یافتن همتایان با جست‌وجوی DNS (پیش‌فرض: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>سهام‌گذاری سکه‌ها برای پشتیبانی از شبکه و دریافت پاداش (پیش‌فرض: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>همگام‌سازی زمان با گره‌های دیگر. اگر زمان سیستم دقیق است، مثلاً با NTP همگام می‌شود، غیرفعالش کنید (پیش‌فرض: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>سیاست همگام‌سازی نقطه‌های وارسی (پیش‌فرض: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>آستانهٔ قطع اتصال همتایان بدرفتار (پیش‌فرض: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>تعداد ثانیه‌هایی که همتایان بدرفتار نمی‌توانند دوباره وصل شوند (پیش‌فرض: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>بیشینهٔ میانگیر دریافت برای هر اتصال، &lt;n&gt;*1000 بایت (پیش‌فرض: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>بیشینهٔ میانگیر ارسال برای هر اتصال، &lt;n&gt;*1000 بایت (پیش‌فرض: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>جدا کردن پایگاه‌های دادهٔ بلوک و نشانی. زمان خاموش شدن را افزایش می‌دهد (پیش‌فرض: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>کارمزد هر کیلوبایت که به تراکنش‌های ارسالی شما افزوده می‌شود</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>پذیرش فرمان‌های خط فرمان و JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>استفاده از شبکهٔ آزمایشی</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>خروجی اطلاعات اشکال‌زدایی بیشتر. همهٔ گزینه‌های دیگر -debug* را در بر دارد</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>خروجی اطلاعات اشکال‌زدایی بیشتر شبکه</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>افزودن مهر زمانی به آغاز خروجی اشکال‌زدایی</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>کوچک کردن پروندهٔ debug.log هنگام آغاز کارخواه (پیش‌فرض: 1 بدون -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>ارسال اطلاعات ردگیری/اشکال‌زدایی به میز فرمان به‌جای پروندهٔ debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>نام کاربری برای اتصال‌های JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>گذرواژه برای اتصال‌های JSON-RPC</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>اجازهٔ اتصال‌های JSON-RPC از نشانی IP مشخص‌شده</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>ارسال فرمان به گرهٔ در حال اجرا روی &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>اجرای فرمان هنگام تغییر بهترین بلوک (%s در فرمان با درهم‌ساز بلوک جایگزین می‌شود)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>اجرای فرمان هنگام تغییر یک تراکنش کیف پول (%s در فرمان با TxID جایگزین می‌شود)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>نیاز به تأیید برای باقیمانده (پیش‌فرض: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>الزام اسکریپت‌های تراکنش به استفاده از عملگرهای استاندارد PUSH (پیش‌فرض: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>اجرای فرمان هنگام دریافت هشدار مرتبط (%s در فرمان با پیام جایگزین می‌شود)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>ارتقای کیف پول به تازه‌ترین قالب</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>تنظیم اندازهٔ مخزن کلید به &lt;n&gt; (پیش‌فرض: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>پویش دوبارهٔ زنجیرهٔ بلوک برای یافتن تراکنش‌های گم‌شدهٔ کیف پول</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>تلاش برای بازیابی کلیدهای خصوصی از wallet.dat خراب</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>تعداد بلوک‌هایی که هنگام آغاز بررسی شوند (پیش‌فرض: 2500، 0 = همه)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>میزان دقت وارسی بلوک (0-6، پیش‌فرض: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>وارد کردن بلوک‌ها از پروندهٔ بیرونی blk000?.dat</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>تنظیم کمینهٔ اندازهٔ بلوک به بایت (پیش‌فرض: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>تنظیم بیشینهٔ اندازهٔ تراکنش‌های با اولویت بالا/کارمزد کم به بایت (پیش‌فرض: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>استفاده از OpenSSL (https) برای اتصال‌های JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>پروندهٔ گواهی کارساز (پیش‌فرض: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>کلید خصوصی کارساز (پیش‌فرض: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>رمزهای پذیرفتنی (پیش‌فرض: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>گزینه‌ها:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>گزینه‌های ساخت بلوک:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>گزینه‌های SSL: (برای راهنمای راه‌اندازی SSL به Caldrix Wiki مراجعه کنید)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>مقدار نامعتبر برای -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>هشدار: -paytxfee بسیار بالا تنظیم شده است! این کارمزدی است که هنگام ارسال تراکنش می‌پردازید.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>مقدار نامعتبر برای -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>کیف پول %s بیرون از پوشهٔ دادهٔ %s است.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>قفل کردن پوشهٔ دادهٔ %s ممکن نیست. احتمالاً mosVantrel از پیش در حال اجراست.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>درگاه نامعتبر برای %s: &apos;%s&apos; (مجاز: 1 تا 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>در حال وارسی یکپارچگی پایگاه داده...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>خطا در راه‌اندازی محیط پایگاه دادهٔ %s! برای بازیابی، از این پوشه پشتیبان بگیرید، سپس همه‌چیز جز wallet.dat را از آن حذف کنید.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>نسخهٔ ناشناختهٔ پراکسی -socks درخواست شد: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>شبکهٔ ناشناخته در -onlynet مشخص شده است: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>نشانی -proxy نامعتبر: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>نشانی -tor نامعتبر: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>تحلیل نشانی -bind ممکن نیست: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>شنود روی هیچ درگاهی ممکن نشد. اگر همین را می‌خواهید از -listen=0 استفاده کنید.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>تحلیل نشانی -externalip ممکن نیست: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>مقدار نامعتبر برای -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>امضای نقطهٔ وارسی ممکن نیست، آیا checkpointkey نادرست است؟
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>در حال بارگیری نمایهٔ بلوک‌ها...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>خطا در بارگیری blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>در حال وارد کردن پروندهٔ دادهٔ زنجیرهٔ بلوک.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>باز کردن پروندهٔ بلوک %s برای وارد کردن ممکن نیست</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>هیچ بلوکی از پرونده‌های -loadblock وارد نشد</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>در حال وارد کردن پروندهٔ دادهٔ راه‌اندازی زنجیرهٔ بلوک.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>در حال بارگیری نشانی‌ها...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>خطا: آغاز گره ممکن نشد</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>بارگیری انجام شد</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>خطا در بارگیری wallet.dat: کیف پول خراب است</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>هشدار: خطا در خواندن wallet.dat! همهٔ کلیدها درست خوانده شدند، اما داده‌های تراکنش یا مدخل‌های دفترچهٔ نشانی ممکن است گم یا نادرست باشند.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>خطا در بارگیری wallet.dat: کیف پول به نسخهٔ تازه‌تری از mosVantrel نیاز دارد</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>کیف پول باید دوباره نوشته می‌شد: برای تکمیل، mosVantrel را دوباره راه‌اندازی کنید</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>خطا در بارگیری wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>کاهش نسخهٔ کیف پول ممکن نیست</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>نوشتن نشانی پیش‌فرض ممکن نیست</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>هشدار: wallet.dat خراب است، داده‌ها نجات یافتند! wallet.dat اصلی با نام wallet.{timestamp}.bak در %s ذخیره شد؛ اگر موجودی یا تراکنش‌هایتان نادرست است، باید از پشتیبان بازیابی کنید.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat خراب است، نجات ناموفق بود</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>در حال بارگیری کیف پول...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>باید rpcpassword=&lt;password&gt; را در پروندهٔ پیکربندی تنظیم کنید:
%s
اگر پرونده وجود ندارد، آن را با مجوز خواندن فقط برای مالک بسازید.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>برای استفاده از گزینهٔ %s</translation>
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
        <translation>%s، باید rpcpassword را در پروندهٔ پیکربندی تنظیم کنید:
 %s
پیشنهاد می‌شود از گذرواژهٔ تصادفی زیر استفاده کنید:
rpcuser=mosVantrelrpc
rpcpassword=%s
(لازم نیست این گذرواژه را به خاطر بسپارید)
نام کاربری و گذرواژه نباید یکسان باشند.
اگر پرونده وجود ندارد، آن را با مجوز خواندن فقط برای مالک بسازید.
همچنین پیشنهاد می‌شود alertnotify را تنظیم کنید تا از مشکلات باخبر شوید؛
برای نمونه: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>هنگام راه‌اندازی درگاه RPC %u برای شنود روی IPv6 خطایی رخ داد، به IPv4 برگشت داده می‌شود: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>هنگام راه‌اندازی درگاه RPC %u برای شنود روی IPv4 خطایی رخ داد: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>تعیین پوشهٔ داده (پیش‌فرض: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>یافتن همتایان با Internet Relay Chat (پیش‌فرض: 0 یا در شبکهٔ آزمایشی: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>هنگام ساختن تراکنش، ورودی‌های با ارزش کمتر از این نادیده گرفته شوند (پیش‌فرض: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>شنود اتصال‌های JSON-RPC روی &lt;port&gt; (پیش‌فرض: 22246 یا در شبکهٔ آزمایشی: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>تنظیم بیشینهٔ اندازهٔ بلوک به بایت (پیش‌فرض: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>فایل بلوک %s خراب است: %s. پوشهٔ داده را از یک پشتیبان بازیابی کنید، یا فایل‌های بلوک (blk0001.dat و فایل‌های بعدی) را همراه با پایگاه دادهٔ نمایهٔ بلوک %s حذف کنید تا زنجیرهٔ بلوک دوباره بارگیری شود.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>پایگاه دادهٔ نمایهٔ بلوک %s قابل استفاده نیست: %s. پوشهٔ داده را از یک پشتیبان بازیابی کنید، یا %s را همراه با فایل‌های بلوک (blk0001.dat و فایل‌های بعدی) حذف کنید تا زنجیرهٔ بلوک دوباره بارگیری شود.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>دیسکی که پوشهٔ دادهٔ %s روی آن است فضای خالی بسیار کمی دارد: %llu کیلوبایت خالی است و دست‌کم %llu کیلوبایت لازم است. کمی فضا آزاد کنید و mosVantrel را دوباره اجرا کنید.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>rpcpassword داده‌شده با rpcuser یکی است که مجاز نیست: گذرواژهٔ دیگری برگزینید.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>هشدار: %u کلید کیف پول آسیب دیده است و نمی‌تواند امضا کند؛ کیف پول را از پشتیبان بازیابی کنید.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>پروندهٔ کیف پول %s پیوندی به %s است که وجود ندارد. کیف پول جدیدی به جای آن ساخته نمی‌شود: آنچه پیوند به آن اشاره می‌کند را بازیابی کنید، یا برای شروع کیف پول جدید پیوند را حذف کنید.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>خواندن و نوشتن پروندهٔ کیف پول %s ممکن نیست: %s</translation>
    </message>
</context>
</TS>
