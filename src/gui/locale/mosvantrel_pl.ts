<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>O programie mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wersja &lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 Twórcy mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
To jest oprogramowanie eksperymentalne.

Rozpowszechniane na licencji MIT, zobacz dołączony plik COPYING.

Ten produkt zawiera oprogramowanie opracowane przez OpenSSL Project do użytku w OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Książka adresowa</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>To są Twoje adresy mosVantrel do odbierania płatności. Możesz podać każdemu nadawcy inny adres, aby wiedzieć, kto Ci płaci.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Kliknij dwukrotnie, aby edytować adres lub etykietę</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Utwórz nowy adres</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Nowy adres</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Skopiuj zaznaczony adres do schowka systemowego</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Kopiuj adres</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Pokaż kod &amp;QR</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Podpisz wiadomość, aby udowodnić, że jesteś właścicielem adresu mosVantrel</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>&amp;Podpisz wiadomość</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Zweryfikuj wiadomość, aby upewnić się, że została podpisana wskazanym adresem mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Zweryfikuj wiadomość</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Usuń zaznaczony adres z listy</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Kopiuj &amp;etykietę</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;dytuj</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Eksportuj dane książki adresowej</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Plik rozdzielany przecinkami (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Nie można zapisać do pliku %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(brak etykiety)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Okno hasła</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Wprowadź hasło</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Powtórz nowe hasło</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Służy do zablokowania prostego wysyłania środków, gdy konto systemowe zostanie przejęte. Nie zapewnia rzeczywistego bezpieczeństwa.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Tylko do stakingu</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Wprowadź nowe hasło do portfela.&lt;br/&gt;Użyj hasła składającego się z &lt;b&gt;co najmniej 10 losowych znaków&lt;/b&gt; lub &lt;b&gt;co najmniej ośmiu słów&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Zaszyfruj portfel</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Ta operacja wymaga hasła portfela, aby go odblokować.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Odblokuj portfel</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Ta operacja wymaga hasła portfela, aby go odszyfrować.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Odszyfruj portfel</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Wprowadź stare i nowe hasło do portfela.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Potwierdź szyfrowanie portfela</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Uwaga: jeśli zaszyfrujesz portfel i zgubisz hasło, &lt;b&gt;STRACISZ WSZYSTKIE SWOJE MONETY&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Czy na pewno chcesz zaszyfrować portfel?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Szyfrowanie portfela nie powiodło się</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>Podane hasła nie są zgodne.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Portfel zaszyfrowany</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel zostanie teraz zamknięty, aby dokończyć szyfrowanie. Pamiętaj, że zaszyfrowanie portfela nie chroni w pełni Twoich monet przed kradzieżą przez złośliwe oprogramowanie, które zainfekowało komputer.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>WAŻNE: wszystkie wcześniejsze kopie zapasowe pliku portfela należy zastąpić nowo utworzonym, zaszyfrowanym plikiem portfela. Ze względów bezpieczeństwa wcześniejsze kopie zapasowe niezaszyfrowanego pliku portfela staną się bezużyteczne, gdy tylko zaczniesz używać nowego, zaszyfrowanego portfela.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Szyfrowanie portfela nie powiodło się z powodu błędu wewnętrznego. Portfel nie został zaszyfrowany.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Odblokowanie portfela nie powiodło się</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>Hasło wprowadzone w celu odszyfrowania portfela jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Odszyfrowanie portfela nie powiodło się</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Hasło portfela zostało pomyślnie zmienione.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Uwaga: klawisz Caps Lock jest włączony!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Przeglądarka bloków</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Filmy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Społeczność&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Czat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Eksplorator&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Strona WWW&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Komunikator&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Tablica&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Eksplorator bloków</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Przejdź do bloku</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Wysokość bloku:</translation>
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
        <translation>Korzeń Merkle:</translation>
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
        <translation>Znacznik czasu:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Trudność bloku:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Dekoduj transakcję</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID transakcji:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Wartość wyjść:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Opłaty:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Wyjścia:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Wejścia:</translation>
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
        <translation>Portfel</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>P&amp;rzegląd</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Pokaż ogólny przegląd portfela</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Wyślij</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Wyślij monety na adres mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Odbierz</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Pokaż listę adresów do odbierania płatności</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transakcje</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Przeglądaj historię transakcji</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>&amp;Adresy</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Edytuj listę zapisanych adresów i etykiet</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Linki</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Przeglądaj linki</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Zak&amp;ończ</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;O programie mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Pokaż informacje o mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Pokaż informacje o Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>Op&amp;cje...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Zmień opcje konfiguracji mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>Pokaż / &amp;ukryj</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>&amp;Zaszyfruj portfel...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Zaszyfruj lub odszyfruj portfel</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>&amp;Kopia zapasowa portfela...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Utwórz kopię zapasową portfela w innym miejscu</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>Z&amp;mień hasło...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Zmień hasło używane do szyfrowania portfela</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>&amp;Odblokuj portfel...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Odblokuj portfel</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>Za&amp;blokuj portfel</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Zablokuj portfel</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>&amp;Podpisz wiadomość...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>&amp;Zweryfikuj wiadomość...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Eksportuj dane z bieżącej karty do pliku</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>Konsola &amp;debugowania</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Otwórz konsolę debugowania i diagnostyki</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Pasek kart</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>Klient mosVantrel</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[sieć testowa]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Obsługa URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>Nie można przetworzyć URI! Przyczyną może być nieprawidłowy adres mosVantrel lub błędne parametry URI.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Kopia zapasowa portfela</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Dane portfela (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Kopia zapasowa nie powiodła się</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Wystąpił błąd podczas zapisywania danych portfela w nowej lokalizacji.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n aktywne połączenie z siecią mosVantrel</numerusform>
            <numerusform>%n aktywne połączenia z siecią mosVantrel</numerusform>
            <numerusform>%n aktywnych połączeń z siecią mosVantrel</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Synchronizacja z siecią...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>pozostał ~%n blok</numerusform>
            <numerusform>pozostały ~%n bloki</numerusform>
            <numerusform>pozostało ~%n bloków</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Pobrano %1 z %2 bloków historii transakcji (ukończono %3%).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Pobrane bloki historii transakcji: %1.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktualny</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Nadrabianie zaległości...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Ostatni odebrany blok został wygenerowany %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Portfel jest &lt;b&gt;zaszyfrowany&lt;/b&gt; i obecnie &lt;b&gt;odblokowany&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Portfel jest &lt;b&gt;zaszyfrowany&lt;/b&gt; i obecnie &lt;b&gt;zablokowany&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Staking aktywny.&lt;br&gt;Twoja waga: %1&lt;br&gt;Waga sieci: %2&lt;br&gt;Przewidywany czas do nagrody: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Brak stakingu, ponieważ portfel jest zablokowany</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Brak stakingu, ponieważ portfel jest offline</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Brak stakingu, ponieważ portfel się synchronizuje</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Brak stakingu, ponieważ nie masz dojrzałych monet</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Brak stakingu</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Ta transakcja przekracza limit rozmiaru. Nadal możesz ją wysłać za opłatą %1, która trafia do węzłów przetwarzających transakcję i pomaga utrzymywać sieć. Czy chcesz zapłacić tę opłatę?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Potwierdź opłatę transakcyjną</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Transakcja wysłana</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Transakcja przychodząca</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Data: %1
Kwota: %2
Typ: %3
Adres: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Wystąpił błąd krytyczny. mosVantrel nie może dalej bezpiecznie działać i zostanie zamknięty.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n sekundę temu</numerusform>
            <numerusform>%n sekundy temu</numerusform>
            <numerusform>%n sekund temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minutę temu</numerusform>
            <numerusform>%n minuty temu</numerusform>
            <numerusform>%n minut temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n godzinę temu</numerusform>
            <numerusform>%n godziny temu</numerusform>
            <numerusform>%n godzin temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n dzień temu</numerusform>
            <numerusform>%n dni temu</numerusform>
            <numerusform>%n dni temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Alert sieciowy</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Kontrola monet</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Ilość:</translation>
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
        <translation>Kwota:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorytet:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Opłata:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Małe wyjście:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Po opłacie:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Reszta:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Zaznacz/odznacz wszystko</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Tryb drzewa</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Tryb listy</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Potwierdzenia</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potwierdzona</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorytet</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiuj adres</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopiuj etykietę</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiuj kwotę</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopiuj ID transakcji</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopiuj ilość</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopiuj opłatę</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopiuj kwotę po opłacie</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopiuj bajty</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopiuj priorytet</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopiuj małe wyjście</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopiuj resztę</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>najwyższy</translation>
    </message>
    <message>
        <source>high</source>
        <translation>wysoki</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>średnio wysoki</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>średni</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>średnio niski</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niski</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>najniższy</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Ta etykieta zmienia kolor na czerwony, jeśli rozmiar transakcji przekracza 10000 bajtów.

 Oznacza to, że wymagana jest opłata co najmniej %1 za kB.

 Może się różnić o +/- 1 bajt na każde wejście.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Transakcje o wyższym priorytecie mają większą szansę na trafienie do bloku.

Ta etykieta zmienia kolor na czerwony, jeśli priorytet jest niższy niż „średni”.

 Oznacza to, że wymagana jest opłata co najmniej %1 za kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Ta etykieta zmienia kolor na czerwony, jeśli którykolwiek odbiorca otrzymuje kwotę mniejszą niż %1.

 Oznacza to, że wymagana jest opłata co najmniej %2. 

 Kwoty poniżej 0,546 minimalnej opłaty za przekazanie są wyświetlane jako PYŁ (DUST).</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Ta etykieta zmienia kolor na czerwony, jeśli reszta jest mniejsza niż %1.

 Oznacza to, że wymagana jest opłata co najmniej %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(brak etykiety)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(reszta)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>reszta z %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Edytuj adres</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Etykieta</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Etykieta powiązana z tym wpisem książki adresowej</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adres</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Adres powiązany z tym wpisem książki adresowej. Można go zmienić tylko dla adresów wysyłania.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Nowy adres odbioru</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Nowy adres wysyłania</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Edytuj adres odbioru</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Edytuj adres wysyłania</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Wprowadzony adres „%1” nie jest prawidłowym adresem mosVantrel.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Wprowadzony adres „%1” jest już w książce adresowej.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Nie można odblokować portfela.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Generowanie nowego klucza nie powiodło się.</translation>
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
        <translation>wersja</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Użycie:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>opcje wiersza poleceń</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Opcje interfejsu</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Ustaw język, na przykład „de_DE” (domyślnie: ustawienia regionalne systemu)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Uruchom zminimalizowany</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Pokaż ekran powitalny przy uruchamianiu (domyślnie: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Główne</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Opcjonalna opłata transakcyjna za kB, która pomaga szybciej przetwarzać Twoje transakcje. Większość transakcji ma 1 kB. Zalecana opłata: 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Opłata &amp;transakcyjna</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Zarezerwowana kwota nie bierze udziału w stakingu, więc można ją wydać w dowolnym momencie.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezerwa</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Automatycznie uruchamiaj mosVantrel po zalogowaniu do systemu.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>&amp;Uruchamiaj mosVantrel po zalogowaniu do systemu</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Odłączaj bazy danych bloków i adresów przy zamykaniu. Pozwala to przenieść je do innego katalogu danych, ale spowalnia zamykanie. Portfel jest zawsze odłączany.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>Odłączaj &amp;bazy danych przy zamykaniu</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Sieć</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Automatycznie otwórz port klienta mosVantrel na routerze. Działa tylko wtedy, gdy router obsługuje UPnP i ta funkcja jest włączona.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Mapuj port przez &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Łącz się z siecią mosVantrel przez proxy SOCKS (np. przy połączeniu przez Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>&amp;Połącz przez proxy SOCKS:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP proxy:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Adres IP proxy (np. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Po&amp;rt:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Port proxy (np. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>W&amp;ersja SOCKS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Wersja SOCKS proxy (np. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Po zminimalizowaniu okna pokazuj tylko ikonę w zasobniku.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimalizuj do zasobnika zamiast na pasek zadań</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Minimalizuj zamiast zamykać aplikację, gdy okno zostanie zamknięte. Gdy ta opcja jest włączona, aplikacja zostanie zamknięta dopiero po wybraniu polecenia Zakończ w menu.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>M&amp;inimalizuj przy zamknięciu</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Wyświetlanie</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Język interfejsu:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Tutaj można ustawić język interfejsu użytkownika. Ustawienie zacznie obowiązywać po ponownym uruchomieniu mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>Je&amp;dnostka kwot:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Wybierz domyślną jednostkę podziału pokazywaną w interfejsie i przy wysyłaniu monet.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Czy pokazywać adresy mosVantrel na liście transakcji.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>&amp;Pokazuj adresy na liście transakcji</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Czy pokazywać funkcje kontroli monet.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>default</source>
        <translation>domyślne</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>To ustawienie zacznie obowiązywać po ponownym uruchomieniu mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Podany adres proxy jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Pokazuj funkcje kont&amp;roli monet</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>Wyświetlane informacje mogą być nieaktualne. Po nawiązaniu połączenia portfel automatycznie synchronizuje się z siecią mosVantrel, ale ten proces jeszcze się nie zakończył.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Razem:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Twoje obecne saldo całkowite</translation>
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
        <translation>Suma monet w stakingu, które nie są jeszcze wliczane do bieżącego salda</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Oczekujące:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Suma transakcji, które nie zostały jeszcze potwierdzone i nie są wliczane do bieżącego salda</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Dostępne:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Twoje obecne saldo do wydania</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Niedojrzałe:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Wydobyte saldo, które jeszcze nie dojrzało</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ostatnie transakcje&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>brak synchronizacji</translation>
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
        <translation>mosVantrel - Okno debugowania</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informacje</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>Rdzeń mosVantrel</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nazwa klienta</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Wersja klienta</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Używana wersja OpenSSL</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Data kompilacji</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Czas uruchomienia</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Liczba połączeń</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>W sieci testowej</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Łańcuch bloków</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Bieżąca liczba bloków</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Szacowana liczba bloków</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Czas ostatniego bloku</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Dziennik debugowania</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Otwórz plik dziennika debugowania mosVantrel z bieżącego katalogu danych. W przypadku dużych plików może to potrwać kilka sekund.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Opcje wiersza poleceń</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Pokaż pomoc mosVantrel-Qt z listą dostępnych opcji wiersza poleceń mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Pokaż</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konsola</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Wyczyść konsolę</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Witamy w konsoli RPC mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Użyj strzałek w górę i w dół, aby przeglądać historię, oraz &lt;b&gt;Ctrl-L&lt;/b&gt;, aby wyczyścić ekran.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Wpisz &lt;b&gt;help&lt;/b&gt;, aby wyświetlić przegląd dostępnych poleceń.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Błąd składni: niesparowany znak &apos; lub &quot;</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Wyślij monety</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Funkcje kontroli monet</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Wejścia...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Wybrane automatycznie</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Niewystarczające środki!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Ilość:</translation>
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
        <translation>Kwota:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorytet:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>średni</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Opłata:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Małe wyjście:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Po opłacie:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Reszta</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Zwróć resztę</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Własny adres reszty</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Podziel na bloki</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Liczba bloków:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Rozmiar bloku:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Wyślij do wielu odbiorców jednocześnie</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Dodaj &amp;odbiorcę</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Usuń wszystkie pola transakcji</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Wyczyść &amp;wszystko</translation>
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
        <translation>Potwierdź wysłanie</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>Wy&amp;ślij</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Wprowadź adres mosVantrel (np. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Liczba bloków do utworzenia</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopiuj ilość</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiuj kwotę</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopiuj opłatę</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopiuj kwotę po opłacie</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopiuj bajty</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopiuj priorytet</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopiuj małe wyjście</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopiuj resztę</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Narzędzie podziału na bloki nie działa z wieloma adresami. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Narzędzie podziału na bloki może utworzyć najwyżej %1 bloków tej kwoty. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; w %4 blokach po %5 do %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; do %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Potwierdź wysłanie monet</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Czy na pewno chcesz wysłać %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Kwota do zapłaty musi być większa od 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Adres odbiorcy jest nieprawidłowy, sprawdź go ponownie.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Kwota przekracza Twoje saldo.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Suma po doliczeniu opłaty transakcyjnej %1 przekracza Twoje saldo.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Znaleziono powtórzony adres; w jednej operacji wysyłania można wysłać na każdy adres tylko raz.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Błąd: utworzenie transakcji nie powiodło się.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Błąd: transakcja została odrzucona. Może się tak zdarzyć, jeśli część monet w portfelu została już wydana, np. gdy użyto kopii pliku wallet.dat i monety wydano w kopii, ale nie oznaczono ich tutaj jako wydanych.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Nie można jednocześnie użyć własnego adresu reszty i zwrotu reszty. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>UWAGA: nieprawidłowy adres mosVantrel</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(brak etykiety)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>UWAGA: nieznany adres reszty</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>&amp;Zapłać na:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adres, na który zostanie wysłana płatność  (np. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Wybierz adres z książki adresowej</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Wklej adres ze schowka</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Usuń tego odbiorcę</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Etykieta:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Wprowadź etykietę dla tego adresu, aby dodać go do książki adresowej</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Kwota:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Wprowadź adres mosVantrel (np. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Podpisy - podpisz / zweryfikuj wiadomość</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Podpisz wiadomość</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Możesz podpisywać wiadomości swoimi adresami, aby udowodnić, że jesteś ich właścicielem. Uważaj, aby nie podpisywać niczego niejasnego, ponieważ ataki phishingowe mogą próbować nakłonić Cię do podpisania przekazania im Twojej tożsamości. Podpisuj tylko w pełni szczegółowe oświadczenia, na które się zgadzasz.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adres, którym zostanie podpisana wiadomość (np. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Wprowadź adres mosVantrel (np. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Wybierz adres z książki adresowej</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Wklej adres ze schowka</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Wprowadź tutaj wiadomość, którą chcesz podpisać</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Kliknij „Podpisz wiadomość”, aby wygenerować podpis</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Skopiuj bieżący podpis do schowka systemowego</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Podpisz wiadomość, aby udowodnić, że jesteś właścicielem tego adresu mosVantrel</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Wyczyść wszystkie pola podpisywania wiadomości</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Wyczyść &amp;wszystko</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Zweryfikuj wiadomość</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Aby zweryfikować wiadomość, wprowadź poniżej adres podpisującego, wiadomość (dokładnie skopiuj znaki nowego wiersza, spacje, tabulatory itp.) oraz podpis. Uważaj, aby nie wyczytać z podpisu więcej niż zawiera sama podpisana wiadomość, aby nie dać się oszukać atakiem typu „man-in-the-middle”.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adres, którym podpisano wiadomość (np. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Wprowadź podpis mosVantrel</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Zweryfikuj wiadomość, aby upewnić się, że została podpisana wskazanym adresem mosVantrel</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Wyczyść wszystkie pola weryfikacji wiadomości</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Wprowadzony adres jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Sprawdź adres i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Wprowadzony adres nie odpowiada żadnemu kluczowi.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Odblokowanie portfela zostało anulowane.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Klucz prywatny dla wprowadzonego adresu jest niedostępny.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Podpisanie wiadomości nie powiodło się.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Wiadomość podpisana.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Nie można zdekodować podpisu.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Sprawdź podpis i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Podpis nie pasuje do skrótu wiadomości.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Weryfikacja wiadomości nie powiodła się.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Wiadomość zweryfikowana.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Otwarta do %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Otwarta na %n blok</numerusform>
            <numerusform>Otwarta na %n bloki</numerusform>
            <numerusform>Otwarta na %n bloków</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>w konflikcie</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/offline</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/niepotwierdzona</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, jeszcze nie rozgłoszona</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, rozgłoszona przez %n węzeł</numerusform>
            <numerusform>, rozgłoszona przez %n węzły</numerusform>
            <numerusform>, rozgłoszona przez %n węzłów</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Wygenerowano</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>własny adres</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etykieta</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Uznanie</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>dojrzeje za %n blok</numerusform>
            <numerusform>dojrzeje za %n bloki</numerusform>
            <numerusform>dojrzeje za %n bloków</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>nie zaakceptowano</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Obciążenie</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Opłata transakcyjna</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Kwota netto</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakcji</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Wygenerowane monety muszą dojrzewać przez %1 bloków, zanim będzie można je wydać. Gdy wygenerowano ten blok, został on rozgłoszony w sieci w celu dodania do łańcucha bloków. Jeśli nie trafi do łańcucha, jego stan zmieni się na „nie zaakceptowano” i nie będzie można go wydać. Może się to czasem zdarzyć, jeśli inny węzeł wygeneruje blok w ciągu kilku sekund od Twojego.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Informacje debugowania</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transakcja</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Wejścia</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>true</source>
        <translation>prawda</translation>
    </message>
    <message>
        <source>false</source>
        <translation>fałsz</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n potwierdzenie</numerusform>
            <numerusform>%n potwierdzenia</numerusform>
            <numerusform>%n potwierdzeń</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Szczegóły transakcji</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Ten panel pokazuje szczegółowy opis transakcji</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Otwarta do %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Otwarta jeszcze na %n blok</numerusform>
            <numerusform>Otwarta jeszcze na %n bloki</numerusform>
            <numerusform>Otwarta jeszcze na %n bloków</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Niepotwierdzona</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>W konflikcie</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Ten blok nie został odebrany przez żaden inny węzeł i prawdopodobnie nie zostanie zaakceptowany!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Wygenerowano, ale nie zaakceptowano</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Wydobyto</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Wysłano do</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Odebrano na</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Odebrano od</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Płatność do siebie</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Status transakcji. Najedź kursorem na to pole, aby zobaczyć liczbę potwierdzeń.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Data i godzina odebrania transakcji.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Typ transakcji.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Adres docelowy transakcji.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Kwota odjęta od salda lub do niego dodana.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Potwierdzona (%n potwierdzenie)</numerusform>
            <numerusform>Potwierdzona (%n potwierdzenia)</numerusform>
            <numerusform>Potwierdzona (%n potwierdzeń)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Niedojrzała (%n potwierdzenie, dostępna po %1)</numerusform>
            <numerusform>Niedojrzała (%n potwierdzenia, dostępna po %1)</numerusform>
            <numerusform>Niedojrzała (%n potwierdzeń, dostępna po %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Potwierdzanie (%n z %1 zalecanych potwierdzeń)</numerusform>
            <numerusform>Potwierdzanie (%n z %1 zalecanych potwierdzeń)</numerusform>
            <numerusform>Potwierdzanie (%n z %1 zalecanych potwierdzeń)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>W tym tygodniu</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>W tym miesiącu</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>W zeszłym miesiącu</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>W tym roku</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Zakres...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Odebrano na</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Wysłano do</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Do siebie</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Wydobyto</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Wprowadź adres lub etykietę do wyszukania</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Min. kwota</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiuj adres</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopiuj etykietę</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiuj kwotę</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopiuj ID transakcji</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Edytuj etykietę</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Pokaż szczegóły transakcji</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Eksportuj dane transakcji</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Plik rozdzielany przecinkami (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potwierdzona</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Nie można zapisać do pliku %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zakres:</translation>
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
        <translation>Wysyłanie...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Uwaga: sprawdź, czy data i godzina na komputerze są prawidłowe! Jeśli zegar jest niedokładny, mosVantrel nie będzie działać poprawnie.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>UWAGA: wykryto naruszenie zsynchronizowanego punktu kontrolnego, ale je pominięto!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Uwaga: ta wersja jest przestarzała, wymagana aktualizacja!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Uwaga: mało miejsca na dysku!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>UWAGA: znaleziono nieprawidłowy punkt kontrolny! Wyświetlane transakcje mogą być nieprawidłowe! Może być konieczna aktualizacja lub powiadomienie twórców.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Nie można powiązać z %s na tym komputerze. mosVantrel prawdopodobnie jest już uruchomiony.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Nie można powiązać z %s na tym komputerze (bind zwrócił błąd %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Ponowne skanowanie...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Błąd: portfel zablokowany, nie można utworzyć transakcji  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Błąd: portfel odblokowany tylko do stakingu, nie można utworzyć transakcji.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Błąd: ta transakcja wymaga opłaty transakcyjnej co najmniej %s ze względu na kwotę, złożoność lub użycie niedawno otrzymanych środków  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Błąd: utworzenie transakcji nie powiodło się  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wysyłanie...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Błąd: transakcja została odrzucona. Może się tak zdarzyć, jeśli część monet w portfelu została już wydana, np. gdy użyto kopii pliku wallet.dat i monety wydano w kopii, ale nie oznaczono ich tutaj jako wydanych.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Nieprawidłowa kwota</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Niewystarczające środki</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Uwaga: po zaszyfrowaniu nie udało się ponownie zapisać pliku portfela; może on nadal zawierać niezaszyfrowane klucze.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Uwaga: po zaszyfrowaniu nie udało się wyczyścić dzienników bazy danych; mogą one nadal zawierać niezaszyfrowane klucze.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Każda wcześniejsza kopia zapasowa portfela nadal zawiera niezaszyfrowane klucze: utwórz nową kopię zapasową i zniszcz stare.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Ten komunikat pomocy</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Określ plik konfiguracyjny (domyślnie: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Określ plik pid (domyślnie: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Określ plik portfela (w katalogu danych)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Ustaw rozmiar pamięci podręcznej bazy danych w megabajtach (domyślnie: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Ustaw rozmiar dziennika bazy danych na dysku w megabajtach (domyślnie: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Określ limit czasu połączenia w milisekundach (domyślnie: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Łącz przez proxy socks</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Wybierz wersję proxy socks (4-5, domyślnie: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Używaj proxy do łączenia z ukrytymi usługami tor (domyślnie: jak -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Zezwalaj na zapytania DNS dla -addnode, -seednode i -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Nasłuchuj połączeń na &lt;port&gt; (domyślnie: 56740 lub w sieci testowej: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Utrzymuj najwyżej &lt;n&gt; połączeń z węzłami (domyślnie: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Dodaj węzeł do połączenia i próbuj utrzymać połączenie</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Łącz się tylko z określonymi węzłami</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Połącz się z węzłem, aby pobrać adresy innych węzłów, i rozłącz się</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Określ własny adres publiczny</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Łącz się tylko z węzłami w sieci &lt;net&gt; (IPv4, IPv6 lub Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Wykrywaj własny adres IP (domyślnie: 1 przy nasłuchiwaniu i braku -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Akceptuj połączenia z zewnątrz (domyślnie: 1 przy braku -proxy lub -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Powiąż z podanym adresem. Dla IPv6 użyj zapisu [host]:port</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Znajduj węzły przez zapytania DNS (domyślnie: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Przeznacz monety na staking, aby wspierać sieć i zdobywać nagrody (domyślnie: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Synchronizuj czas z innymi węzłami. Wyłącz, jeśli czas systemowy jest dokładny, np. synchronizowany z NTP (domyślnie: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Zasady synchronizacji punktów kontrolnych (domyślnie: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Próg rozłączania źle zachowujących się węzłów (domyślnie: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Liczba sekund, przez które źle zachowujące się węzły nie mogą się ponownie połączyć (domyślnie: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Maksymalny bufor odbioru na połączenie, &lt;n&gt;*1000 bajtów (domyślnie: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Maksymalny bufor wysyłania na połączenie, &lt;n&gt;*1000 bajtów (domyślnie: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Odłącz bazy danych bloków i adresów. Wydłuża czas zamykania (domyślnie: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Opłata za KB dodawana do wysyłanych transakcji</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Akceptuj polecenia z wiersza poleceń i JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Używaj sieci testowej</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Wypisuj dodatkowe informacje debugowania. Włącza wszystkie inne opcje -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Wypisuj dodatkowe informacje debugowania sieci</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Poprzedzaj wyjście debugowania znacznikiem czasu</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Zmniejszaj plik debug.log przy uruchamianiu klienta (domyślnie: 1 przy braku -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Wysyłaj informacje śledzenia/debugowania do konsoli zamiast do pliku debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Nazwa użytkownika dla połączeń JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Hasło dla połączeń JSON-RPC</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Zezwalaj na połączenia JSON-RPC z podanego adresu IP</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Wysyłaj polecenia do węzła działającego na &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Wykonaj polecenie, gdy zmieni się najlepszy blok (%s w cmd zostanie zastąpione hashem bloku)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Wykonaj polecenie, gdy zmieni się transakcja portfela (%s w cmd zostanie zastąpione przez TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Wymagaj potwierdzeń dla reszty (domyślnie: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Wymuszaj używanie kanonicznych operatorów PUSH w skryptach transakcji (domyślnie: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Wykonaj polecenie po otrzymaniu odpowiedniego alertu (%s w cmd zostanie zastąpione wiadomością)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Zaktualizuj portfel do najnowszego formatu</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Ustaw rozmiar puli kluczy na &lt;n&gt; (domyślnie: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Przeskanuj ponownie łańcuch bloków w poszukiwaniu brakujących transakcji portfela</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Spróbuj odzyskać klucze prywatne z uszkodzonego pliku wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Ile bloków sprawdzić przy uruchamianiu (domyślnie: 2500, 0 = wszystkie)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Jak dokładna jest weryfikacja bloków (0-6, domyślnie: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importuje bloki z zewnętrznego pliku blk000?.dat</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Ustaw minimalny rozmiar bloku w bajtach (domyślnie: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Ustaw maksymalny rozmiar transakcji o wysokim priorytecie/niskiej opłacie w bajtach (domyślnie: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Używaj OpenSSL (https) dla połączeń JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Plik certyfikatu serwera (domyślnie: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Klucz prywatny serwera (domyślnie: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Akceptowane szyfry (domyślnie: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Opcje tworzenia bloków:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>Opcje SSL: (instrukcje konfiguracji SSL znajdziesz w Caldrix Wiki)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Nieprawidłowa kwota dla -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Uwaga: -paytxfee ma bardzo wysoką wartość! Jest to opłata transakcyjna, którą zapłacisz przy wysyłaniu transakcji.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Nieprawidłowa kwota dla -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Portfel %s znajduje się poza katalogiem danych %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Nie można zablokować katalogu danych %s. mosVantrel prawdopodobnie jest już uruchomiony.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Nieprawidłowy port dla %s: &apos;%s&apos; (dozwolone od 1 do 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Sprawdzanie integralności bazy danych...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Błąd inicjowania środowiska bazy danych %s! Aby przywrócić dane, ZRÓB KOPIĘ ZAPASOWĄ TEGO KATALOGU, a następnie usuń z niego wszystko oprócz wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Zażądano nieznanej wersji proxy -socks: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>W -onlynet podano nieznaną sieć: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Nieprawidłowy adres -proxy: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Nieprawidłowy adres -tor: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Nie można rozwiązać adresu -bind: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Nie udało się nasłuchiwać na żadnym porcie. Użyj -listen=0, jeśli tego chcesz.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Nie można rozwiązać adresu -externalip: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Nieprawidłowa kwota dla -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Nie można podpisać punktu kontrolnego, błędny checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Wczytywanie indeksu bloków...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Błąd wczytywania blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importowanie pliku danych łańcucha bloków.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Nie można otworzyć pliku bloków %s do importu</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Z plików -loadblock nie zaimportowano żadnych bloków</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importowanie startowego pliku danych łańcucha bloków.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Wczytywanie adresów...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Błąd: nie można uruchomić węzła</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Wczytywanie zakończone</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Błąd wczytywania wallet.dat: portfel uszkodzony</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Uwaga: błąd odczytu wallet.dat! Wszystkie klucze odczytano poprawnie, ale może brakować danych transakcji lub wpisów książki adresowej albo mogą one być nieprawidłowe.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Błąd wczytywania wallet.dat: portfel wymaga nowszej wersji mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Portfel musiał zostać przepisany: uruchom ponownie mosVantrel, aby dokończyć</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Błąd wczytywania wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Nie można obniżyć wersji portfela</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Nie można zapisać domyślnego adresu</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Uwaga: plik wallet.dat jest uszkodzony, dane uratowano! Oryginalny wallet.dat zapisano jako wallet.{timestamp}.bak w %s; jeśli saldo lub transakcje są nieprawidłowe, przywróć dane z kopii zapasowej.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>Plik wallet.dat jest uszkodzony, ratowanie danych nie powiodło się</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Wczytywanie portfela...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Musisz ustawić rpcpassword=&lt;password&gt; w pliku konfiguracyjnym:
%s
Jeśli plik nie istnieje, utwórz go z uprawnieniami do odczytu tylko dla właściciela.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Aby użyć opcji %s</translation>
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
        <translation>%s, musisz ustawić rpcpassword w pliku konfiguracyjnym:
 %s
Zalecane jest użycie następującego losowego hasła:
rpcuser=mosVantrelrpc
rpcpassword=%s
(nie musisz pamiętać tego hasła)
Nazwa użytkownika i hasło NIE MOGĄ być takie same.
Jeśli plik nie istnieje, utwórz go z uprawnieniami do odczytu tylko dla właściciela.
Zalecane jest też ustawienie alertnotify, aby otrzymywać powiadomienia o problemach;
na przykład: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Wystąpił błąd podczas konfigurowania portu RPC %u do nasłuchiwania na IPv6, powrót do IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Wystąpił błąd podczas konfigurowania portu RPC %u do nasłuchiwania na IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Określ katalog danych (domyślnie: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Znajduj węzły przez Internet Relay Chat (domyślnie: 0 lub w sieci testowej: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Przy tworzeniu transakcji ignoruj wejścia o wartości mniejszej niż ta (domyślnie: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Nasłuchuj połączeń JSON-RPC na &lt;port&gt; (domyślnie: 22246 lub w sieci testowej: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Ustaw maksymalny rozmiar bloku w bajtach (domyślnie: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Plik bloków %s jest uszkodzony: %s. Przywróć katalog danych z kopii zapasowej albo usuń pliki bloków (blk0001.dat i następne) razem z bazą danych indeksu bloków %s, aby łańcuch bloków został pobrany ponownie.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Nie można użyć bazy danych indeksu bloków %s: %s. Przywróć katalog danych z kopii zapasowej albo usuń %s razem z plikami bloków (blk0001.dat i następnymi), aby łańcuch bloków został pobrany ponownie.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Na dysku z katalogiem danych %s zostało za mało miejsca: wolne %llu kB, potrzeba co najmniej %llu kB. Zwolnij trochę miejsca i uruchom mosVantrel ponownie.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>Podane rpcpassword jest takie samo jak rpcuser, co jest niedozwolone: wybierz inne.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Uwaga: liczba uszkodzonych kluczy portfela, które nie mogą podpisywać: %u; przywróć portfel z kopii zapasowej.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Plik portfela %s jest dowiązaniem do %s, ale ten cel nie istnieje. W jego miejsce nie zostanie utworzony nowy portfel: przywróć cel dowiązania albo usuń dowiązanie, aby założyć nowy portfel.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Nie można odczytywać i zapisywać pliku portfela %s: %s</translation>
    </message>
</context>
</TS>
