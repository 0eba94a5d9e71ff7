<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>Informazioni su mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; versione&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 Gli sviluppatori di mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Questo è software sperimentale.

Distribuito con licenza software MIT; vedere il file allegato COPYING.

Questo prodotto include software sviluppato dal progetto OpenSSL per l&apos;uso nell&apos;OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Questi sono i tuoi indirizzi mosVantrel per ricevere pagamenti. Puoi darne uno diverso a ciascun mittente, così da sapere chi ti sta pagando.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Fai doppio clic per modificare l&apos;indirizzo o l&apos;etichetta</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Crea un nuovo indirizzo</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Nuovo indirizzo</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Copia l&apos;indirizzo selezionato negli appunti di sistema</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copia indirizzo</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Mostra codice &amp;QR</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Firma un messaggio per dimostrare di possedere un indirizzo mosVantrel</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Firma &amp;messaggio</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Verifica un messaggio per accertarti che sia stato firmato con un determinato indirizzo mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verifica messaggio</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Elimina dall&apos;elenco l&apos;indirizzo selezionato</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Copia e&amp;tichetta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Mo&amp;difica</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Esporta la rubrica</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>File separato da virgole (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Errore durante l&apos;esportazione</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Impossibile scrivere nel file %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(nessuna etichetta)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Inserisci la passphrase</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Nuova passphrase</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Ripeti la nuova passphrase</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Serve a impedire invii di denaro banali se l&apos;account del sistema è compromesso. Non offre una sicurezza reale.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Solo per lo staking</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Inserisci la nuova passphrase del portafoglio.&lt;br/&gt;Usa una passphrase di &lt;b&gt;10 o più caratteri casuali&lt;/b&gt;, oppure di &lt;b&gt;otto o più parole&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Cifra il portafoglio</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Questa operazione richiede la passphrase del portafoglio per sbloccarlo.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Sblocca il portafoglio</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Questa operazione richiede la passphrase del portafoglio per decifrarlo.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Decifra il portafoglio</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Cambia la passphrase</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Inserisci la vecchia e la nuova passphrase del portafoglio.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Conferma la cifratura del portafoglio</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Attenzione: se cifri il portafoglio e perdi la passphrase, &lt;b&gt;PERDERAI TUTTE LE TUE MONETE&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Vuoi davvero cifrare il portafoglio?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Cifratura del portafoglio non riuscita</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>Le passphrase inserite non coincidono.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Portafoglio cifrato</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel verrà chiuso per completare la cifratura. Ricorda che cifrare il portafoglio non protegge del tutto le tue monete dal furto da parte di malware che infetti il tuo computer.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>IMPORTANTE: tutti i backup precedenti del file del portafoglio vanno sostituiti con il nuovo file cifrato. Per motivi di sicurezza, i backup precedenti del file non cifrato diventeranno inutili non appena inizierai a usare il nuovo portafoglio cifrato.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Cifratura del portafoglio non riuscita a causa di un errore interno. Il portafoglio non è stato cifrato.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Sblocco del portafoglio non riuscito</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>La passphrase inserita per decifrare il portafoglio non è corretta.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Decifratura del portafoglio non riuscita</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>La passphrase del portafoglio è stata cambiata.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Attenzione: il tasto Bloc Maiusc è attivo!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Esploratore di blocchi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portale&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Video&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Esploratore&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Sito web&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messaggistica&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Bacheca&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Scambi&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Esploratore di blocchi</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Vai al blocco</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Altezza del blocco:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Hash del blocco:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Radice di Merkle del blocco:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce del blocco:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits del blocco:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Marca temporale del blocco:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Difficoltà del blocco:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Decodifica transazione</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID della transazione:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Valore in uscita:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Commissioni:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Uscite:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Ingressi:</translation>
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
        <translation>Portafoglio</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Panoramica</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Mostra la panoramica del portafoglio</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>I&amp;nvia</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Invia monete a un indirizzo mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Ricevi</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Mostra l&apos;elenco degli indirizzi per ricevere pagamenti</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transazioni</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Sfoglia la cronologia delle transazioni</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>Ru&amp;brica</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Modifica l&apos;elenco degli indirizzi e delle etichette salvati</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Collegamenti</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Esplora i collegamenti</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Chiudi l&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;Informazioni su mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Mostra informazioni su mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Informazioni su &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Mostra informazioni su Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Modifica le opzioni di configurazione di mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>Mos&amp;tra / Nascondi</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>&amp;Cifra il portafoglio...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Cifra o decifra il portafoglio</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>&amp;Backup del portafoglio...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Salva una copia del portafoglio in un&apos;altra posizione</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>Cambia la &amp;passphrase...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Cambia la passphrase usata per cifrare il portafoglio</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>&amp;Sblocca il portafoglio...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Sblocca il portafoglio</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>&amp;Blocca il portafoglio</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Blocca il portafoglio</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Firma &amp;messaggio...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>&amp;Verifica messaggio...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Esporta in un file i dati della scheda attuale</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>Console di &amp;debug</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Apri la console di debug e diagnostica</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Barra delle schede</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>Client mosVantrel</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[rete di test]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Gestione URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>Impossibile analizzare l&apos;URI! Può dipendere da un indirizzo mosVantrel non valido o da parametri URI malformati.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Backup del portafoglio</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Dati del portafoglio (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Backup non riuscito</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Si è verificato un errore nel salvare i dati del portafoglio nella nuova posizione.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n connessione attiva alla rete mosVantrel</numerusform>
            <numerusform>%n connessioni attive alla rete mosVantrel</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Sincronizzazione con la rete...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n blocco rimanente</numerusform>
            <numerusform>~%n blocchi rimanenti</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Scaricati %1 blocchi su %2 della cronologia delle transazioni (%3% completato).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Scaricati %1 blocchi della cronologia delle transazioni.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Recupero in corso...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>L&apos;ultimo blocco ricevuto è stato generato %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Il portafoglio è &lt;b&gt;cifrato&lt;/b&gt; e attualmente &lt;b&gt;sbloccato&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Il portafoglio è &lt;b&gt;cifrato&lt;/b&gt; e attualmente &lt;b&gt;bloccato&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Staking in corso.&lt;br&gt;Il tuo peso è %1&lt;br&gt;Il peso della rete è %2&lt;br&gt;Tempo stimato per ottenere una ricompensa: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Nessuno staking perché il portafoglio è bloccato</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Nessuno staking perché il portafoglio è offline</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Nessuno staking perché il portafoglio si sta sincronizzando</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Nessuno staking perché non hai monete mature</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Nessuno staking</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Questa transazione supera il limite di dimensione. Puoi comunque inviarla con una commissione di %1, che va ai nodi che elaborano la transazione e aiuta a sostenere la rete. Vuoi pagare la commissione?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Conferma la commissione della transazione</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Transazione inviata</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Transazione in arrivo</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Data: %1
Importo: %2
Tipo: %3
Indirizzo: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Si è verificato un errore irreversibile. mosVantrel non può più proseguire in sicurezza e verrà chiuso.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n secondo fa</numerusform>
            <numerusform>%n secondi fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n ora fa</numerusform>
            <numerusform>%n ore fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Avviso di rete</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Controllo delle monete</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantità:</translation>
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
        <translation>Importo:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorità:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Commissione:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Uscita bassa:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Dopo la commissione:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Resto:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>(De)seleziona tutto</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Modalità albero</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Modalità elenco</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Conferme</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confermato</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copia indirizzo</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copia etichetta</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copia importo</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copia ID della transazione</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copia quantità</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copia commissione</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copia importo dopo la commissione</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copia byte</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copia priorità</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copia uscita bassa</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copia resto</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>massima</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>medio-alta</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>media</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>medio-bassa</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>minima</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Questa etichetta diventa rossa se la dimensione della transazione supera i 10000 byte.

 Significa che è necessaria una commissione di almeno %1 per kB.

 Può variare di +/- 1 byte per ingresso.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Le transazioni con priorità più alta entrano più facilmente in un blocco.

Questa etichetta diventa rossa se la priorità è inferiore a «media».

 Significa che è necessaria una commissione di almeno %1 per kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Questa etichetta diventa rossa se un destinatario riceve un importo inferiore a %1.

 Significa che è necessaria una commissione di almeno %2. 

 Gli importi inferiori a 0,546 volte la commissione minima di inoltro sono mostrati come POLVERE.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Questa etichetta diventa rossa se il resto è inferiore a %1.

 Significa che è necessaria una commissione di almeno %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(nessuna etichetta)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(resto)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>resto da %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Modifica indirizzo</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Etichetta</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>L&apos;etichetta associata a questa voce della rubrica</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Indirizzo</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>L&apos;indirizzo associato a questa voce della rubrica. Può essere modificato solo per gli indirizzi di invio.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Nuovo indirizzo di ricezione</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Nuovo indirizzo di invio</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Modifica indirizzo di ricezione</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Modifica indirizzo di invio</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>L&apos;indirizzo inserito «%1» non è un indirizzo mosVantrel valido.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>L&apos;indirizzo inserito «%1» è già presente nella rubrica.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Impossibile sbloccare il portafoglio.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Generazione della nuova chiave non riuscita.</translation>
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
        <translation>versione</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>opzioni della riga di comando</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Opzioni dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Imposta la lingua, ad esempio «de_DE» (predefinito: lingua del sistema)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Avvia ridotto a icona</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Mostra la schermata iniziale all&apos;avvio (predefinito: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Principale</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Commissione facoltativa per kB che aiuta a far elaborare rapidamente le transazioni. La maggior parte delle transazioni occupa 1 kB. Si consiglia una commissione di 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Paga la &amp;commissione di transazione</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>L&apos;importo riservato non partecipa allo staking ed è quindi spendibile in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Riserva</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Avvia mosVantrel automaticamente dopo l&apos;accesso al sistema.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>Avvia mosVantrel all&apos;accesso al si&amp;stema</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Scollega i database dei blocchi e degli indirizzi alla chiusura. Così possono essere spostati in un&apos;altra cartella dei dati, ma la chiusura è più lenta. Il portafoglio viene sempre scollegato.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>Sco&amp;llega i database alla chiusura</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Rete</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Apri automaticamente la porta del client mosVantrel sul router. Funziona solo se il router supporta UPnP e la funzione è attiva.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Mappa la porta con &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Connettiti alla rete mosVantrel tramite un proxy SOCKS (ad esempio per connetterti tramite Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>Co&amp;nnetti tramite proxy SOCKS:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>IP del pro&amp;xy:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Indirizzo IP del proxy (ad esempio 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Por&amp;ta:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Porta del proxy (ad esempio 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>Versione SOC&amp;KS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Versione SOCKS del proxy (ad esempio 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Finestra</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Mostra solo un&apos;icona nell&apos;area di notifica dopo aver ridotto la finestra.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimizza nell&apos;area di notifica invece che nella barra delle applicazioni</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Riduci a icona invece di uscire dall&apos;applicazione quando la finestra viene chiusa. Con questa opzione attiva, l&apos;applicazione si chiude solo scegliendo Esci dal menu.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Minimizza alla c&amp;hiusura</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Visualizzazione</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Lingua dell&apos;interfaccia:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Qui si può impostare la lingua dell&apos;interfaccia. L&apos;impostazione avrà effetto dopo il riavvio di mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Unità in cui mostrare gli importi:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Scegli la suddivisione predefinita mostrata nell&apos;interfaccia e nell&apos;invio di monete.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Se mostrare o meno gli indirizzi mosVantrel nell&apos;elenco delle transazioni.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Mostra gli in&amp;dirizzi nell&apos;elenco delle transazioni</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Se mostrare o meno le funzioni di controllo delle monete.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Appl&amp;ica</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>L&apos;impostazione avrà effetto dopo il riavvio di mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>L&apos;indirizzo del proxy indicato non è valido.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Mostra le funzioni di controllo delle &amp;monete</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>Le informazioni mostrate potrebbero non essere aggiornate. Il portafoglio si sincronizza automaticamente con la rete mosVantrel dopo aver stabilito una connessione, ma il processo non è ancora terminato.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Totale:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Il tuo saldo totale attuale</translation>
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
        <translation>Totale delle monete in stake che non contano ancora nel saldo attuale</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>In attesa:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Totale delle transazioni non ancora confermate, che non contano ancora nel saldo attuale</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Disponibile:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Il tuo saldo spendibile attuale</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Immaturo:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Saldo minato non ancora maturato</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Transazioni recenti&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>non sincronizzato</translation>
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
        <translation>mosVantrel - Finestra di debug</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nome del client</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Versione del client</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Versione di OpenSSL in uso</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Data di compilazione</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Ora di avvio</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Numero di connessioni</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Sulla rete di test</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Catena di blocchi</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Numero attuale di blocchi</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Totale stimato dei blocchi</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Ora dell&apos;ultimo blocco</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>File di log di debug</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Apri il file di log di debug di mosVantrel dalla cartella dei dati attuale. Per file di log grandi può richiedere alcuni secondi.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Opzioni della riga di comando</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Mostra il messaggio di aiuto di mosVantrel-Qt con l&apos;elenco delle opzioni della riga di comando di mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostra</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Console</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Pulisci la console</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Benvenuto nella console RPC di mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Usa le frecce su e giù per scorrere la cronologia e &lt;b&gt;Ctrl-L&lt;/b&gt; per pulire lo schermo.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Digita &lt;b&gt;help&lt;/b&gt; per un elenco dei comandi disponibili.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Errore di analisi: &apos; o &quot; non chiuso</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Invia monete</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Funzioni di controllo delle monete</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Ingressi...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Selezionati automaticamente</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Fondi insufficienti!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantità:</translation>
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
        <translation>Importo:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorità:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>media</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Commissione:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Uscita bassa:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Dopo la commissione:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Resto</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Restituisci il resto</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Indirizzo di resto personalizzato</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Dividi in blocchi</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Numero di blocchi da creare:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Dimensione del blocco:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Invia a più destinatari contemporaneamente</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Aggiungi &amp;destinatario</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Rimuovi tutti i campi della transazione</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Cancella tutto</translation>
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
        <translation>Conferma l&apos;invio</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>I&amp;nvia</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Indirizzo mosVantrel (ad es. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Numero di blocchi da creare</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copia quantità</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copia importo</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copia commissione</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copia importo dopo la commissione</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copia byte</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copia priorità</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copia uscita bassa</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copia resto</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Lo strumento di divisione in blocchi non funziona con più indirizzi. Riprova.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Lo strumento di divisione in blocchi può creare al massimo %1 blocchi di questo importo. Riprova.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; in %4 blocchi da %5 ciascuno a %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; a %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Conferma l&apos;invio di monete</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Vuoi davvero inviare %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>L&apos;importo da pagare deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>L&apos;indirizzo del destinatario non è valido, ricontrollalo.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>L&apos;importo supera il tuo saldo.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Il totale supera il tuo saldo includendo la commissione di transazione di %1.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Indirizzo duplicato: in un invio si può pagare ogni indirizzo una sola volta.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Errore: creazione della transazione non riuscita.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Errore: la transazione è stata rifiutata. Può succedere se alcune monete del portafoglio sono già state spese, ad esempio se hai usato una copia di wallet.dat e le monete sono state spese nella copia senza essere segnate come spese qui.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Non si possono usare insieme un indirizzo di resto personalizzato e la restituzione del resto. Riprova.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>ATTENZIONE: indirizzo mosVantrel non valido</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(nessuna etichetta)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>ATTENZIONE: indirizzo di resto sconosciuto</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>&amp;Paga a:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>L&apos;indirizzo a cui inviare il pagamento (ad esempio TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Scegli un indirizzo dalla rubrica</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Incolla l&apos;indirizzo dagli appunti</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Rimuovi questo destinatario</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Etichetta:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Inserisci un&apos;etichetta per questo indirizzo per aggiungerlo alla rubrica</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>I&amp;mporto:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Indirizzo mosVantrel (ad es. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Firme - Firma / verifica un messaggio</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Firma messaggio</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Puoi firmare messaggi con i tuoi indirizzi per dimostrare di possederli. Non firmare nulla di vago: gli attacchi di phishing possono cercare di farti firmare la tua identità a loro favore. Firma solo dichiarazioni dettagliate con cui sei d&apos;accordo.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>L&apos;indirizzo con cui firmare il messaggio (ad esempio TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Indirizzo mosVantrel (ad es. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Scegli un indirizzo dalla rubrica</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Incolla l&apos;indirizzo dagli appunti</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Inserisci qui il messaggio da firmare</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Fai clic su «Firma messaggio» per generare la firma</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Copia la firma attuale negli appunti di sistema</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Firma il messaggio per dimostrare di possedere questo indirizzo mosVantrel</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Azzera tutti i campi della firma</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Cancella tutto</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verifica messaggio</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Inserisci qui sotto l&apos;indirizzo di firma, il messaggio (copia esattamente a capo, spazi, tabulazioni ecc.) e la firma per verificare il messaggio. Non leggere nella firma più di quanto dica il messaggio firmato stesso, per non cadere in un attacco man-in-the-middle.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>L&apos;indirizzo con cui è stato firmato il messaggio (ad esempio TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Inserisci la firma mosVantrel</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Verifica il messaggio per accertarti che sia stato firmato con l&apos;indirizzo mosVantrel indicato</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Azzera tutti i campi della verifica</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>L&apos;indirizzo inserito non è valido.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Controlla l&apos;indirizzo e riprova.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>L&apos;indirizzo inserito non corrisponde a una chiave.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Lo sblocco del portafoglio è stato annullato.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>La chiave privata dell&apos;indirizzo inserito non è disponibile.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Firma del messaggio non riuscita.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Messaggio firmato.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Impossibile decodificare la firma.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Controlla la firma e riprova.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>La firma non corrisponde all&apos;impronta del messaggio.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Verifica del messaggio non riuscita.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Messaggio verificato.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Aperta fino a %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Aperta per %n blocco</numerusform>
            <numerusform>Aperta per %n blocchi</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>in conflitto</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/offline</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/non confermata</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, non ancora trasmessa correttamente</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, trasmessa tramite %n nodo</numerusform>
            <numerusform>, trasmessa tramite %n nodi</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Generata</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>indirizzo proprio</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etichetta</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credito</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>matura tra %n blocco</numerusform>
            <numerusform>matura tra %n blocchi</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>non accettata</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debito</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Commissione di transazione</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Importo netto</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID della transazione</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Le monete generate devono maturare %1 blocchi prima di poter essere spese. Quando hai generato questo blocco, è stato trasmesso alla rete per essere aggiunto alla catena di blocchi. Se non entra nella catena, il suo stato diventerà «non accettata» e non sarà spendibile. Può succedere di tanto in tanto se un altro nodo genera un blocco a pochi secondi dal tuo.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Informazioni di debug</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transazione</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Ingressi</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>true</source>
        <translation>vero</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falso</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n conferma</numerusform>
            <numerusform>%n conferme</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Dettagli della transazione</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Questo riquadro mostra una descrizione dettagliata della transazione</translation>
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
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Aperta fino a %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Aperta per ancora %n blocco</numerusform>
            <numerusform>Aperta per ancora %n blocchi</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Non confermata</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>In conflitto</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Questo blocco non è stato ricevuto da nessun altro nodo e probabilmente non sarà accettato!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Generata ma non accettata</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minata</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Inviata a</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Ricevuta con</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Ricevuta da</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Pagamento a te stesso</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(n/d)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Stato della transazione. Passa il mouse su questo campo per vedere il numero di conferme.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Data e ora di ricezione della transazione.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Tipo di transazione.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Indirizzo di destinazione della transazione.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Importo sottratto o aggiunto al saldo.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Confermata (%n conferma)</numerusform>
            <numerusform>Confermata (%n conferme)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Immatura (%n conferma, disponibile dopo %1)</numerusform>
            <numerusform>Immatura (%n conferme, disponibile dopo %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>In conferma (%n di %1 conferme consigliate)</numerusform>
            <numerusform>In conferma (%n di %1 conferme consigliate)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Il mese scorso</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Quest&apos;anno</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Intervallo...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Ricevute con</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Inviate a</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>A te stesso</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minate</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Inserisci un indirizzo o un&apos;etichetta da cercare</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Importo minimo</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copia indirizzo</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copia etichetta</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copia importo</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copia ID della transazione</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Modifica etichetta</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Mostra i dettagli della transazione</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Esporta i dati delle transazioni</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>File separato da virgole (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confermata</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Errore durante l&apos;esportazione</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Impossibile scrivere nel file %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Invio in corso...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Attenzione: controlla che data e ora del computer siano corrette! Se l&apos;orologio è sbagliato mosVantrel non funzionerà correttamente.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>ATTENZIONE: rilevata una violazione del checkpoint sincronizzato, ma ignorata!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Attenzione: questa versione è obsoleta, è necessario aggiornare!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Attenzione: spazio su disco insufficiente!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>ATTENZIONE: trovato un checkpoint non valido! Le transazioni mostrate potrebbero non essere corrette! Potrebbe essere necessario aggiornare o avvisare gli sviluppatori.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Impossibile collegarsi a %s su questo computer. Probabilmente mosVantrel è già in esecuzione.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Impossibile collegarsi a %s su questo computer (bind ha restituito l&apos;errore %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Nuova scansione in corso...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Errore: portafoglio bloccato, impossibile creare la transazione  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Errore: portafoglio sbloccato solo per lo staking, impossibile creare la transazione.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Errore: questa transazione richiede una commissione di almeno %s per via del suo importo, della sua complessità o dell&apos;uso di fondi ricevuti di recente  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Errore: creazione della transazione non riuscita  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Invio in corso...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Errore: la transazione è stata rifiutata.  Può succedere se alcune monete del portafoglio sono già state spese, ad esempio se hai usato una copia di wallet.dat e le monete sono state spese nella copia senza essere segnate come spese qui.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Importo non valido</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Fondi insufficienti</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Attenzione: non è stato possibile riscrivere il file del portafoglio dopo la cifratura; potrebbe contenere ancora chiavi non cifrate.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Attenzione: non è stato possibile cancellare i log del database dopo la cifratura; potrebbero contenere ancora chiavi non cifrate.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Ogni backup precedente del portafoglio contiene ancora le chiavi non cifrate: fai un nuovo backup e distruggi quelli vecchi.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Questo messaggio di aiuto</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Specifica il file di configurazione (predefinito: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Specifica il file pid (predefinito: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Specifica il file del portafoglio (nella cartella dei dati)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Dimensione della cache del database in megabyte (predefinito: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Dimensione del log su disco del database in megabyte (predefinito: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Timeout di connessione in millisecondi (predefinito: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Connettiti tramite un proxy socks</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Versione del proxy socks da usare (4-5, predefinito: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Usa il proxy per raggiungere i servizi nascosti tor (predefinito: come -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Consenti le ricerche DNS per -addnode, -seednode e -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Accetta connessioni sulla &lt;port&gt; (predefinito: 56740 o rete di test: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Mantieni al massimo &lt;n&gt; connessioni con i peer (predefinito: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Aggiungi un nodo a cui connettersi e cerca di mantenere aperta la connessione</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Connettiti solo ai nodi indicati</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Connettiti a un nodo per ottenere indirizzi di peer, poi disconnettiti</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Specifica il tuo indirizzo pubblico</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Connettiti solo ai nodi della rete &lt;net&gt; (IPv4, IPv6 o Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Scopri il proprio indirizzo IP (predefinito: 1 in ascolto e senza -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Accetta connessioni dall&apos;esterno (predefinito: 1 senza -proxy né -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Collegati all&apos;indirizzo indicato. Usa la notazione [host]:porta per IPv6</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Trova peer tramite ricerca DNS (predefinito: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Metti in stake le tue monete per sostenere la rete e ottenere ricompense (predefinito: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Sincronizza l&apos;ora con gli altri nodi. Disattiva se l&apos;ora del sistema è precisa, ad esempio sincronizzata con NTP (predefinito: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Criterio dei checkpoint sincronizzati (predefinito: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Soglia per disconnettere i peer che si comportano male (predefinito: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Secondi durante i quali i peer che si comportano male non possono riconnettersi (predefinito: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Buffer di ricezione massimo per connessione, &lt;n&gt;*1000 byte (predefinito: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Buffer di invio massimo per connessione, &lt;n&gt;*1000 byte (predefinito: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Scollega i database dei blocchi e degli indirizzi. Allunga la chiusura (predefinito: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Commissione per KB da aggiungere alle transazioni che invii</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Accetta comandi dalla riga di comando e JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Usa la rete di test</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Mostra informazioni di debug aggiuntive. Implica tutte le altre opzioni -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Mostra informazioni di debug di rete aggiuntive</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Anteponi una marca temporale all&apos;output di debug</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Riduci il file debug.log all&apos;avvio del client (predefinito: 1 senza -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Invia le informazioni di trace/debug alla console invece che al file debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Nome utente per le connessioni JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Password per le connessioni JSON-RPC</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Consenti connessioni JSON-RPC dall&apos;indirizzo IP indicato</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Invia comandi al nodo in esecuzione su &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Esegui un comando quando cambia il blocco migliore (%s in cmd viene sostituito dall&apos;hash del blocco)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Esegui un comando quando cambia una transazione del portafoglio (%s in cmd viene sostituito dal TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Richiedi conferme per il resto (predefinito: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Imponi agli script di transazione l&apos;uso di operatori PUSH canonici (predefinito: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Esegui un comando quando si riceve un avviso pertinente (%s in cmd viene sostituito dal messaggio)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Aggiorna il portafoglio al formato più recente</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Imposta la dimensione della riserva di chiavi a &lt;n&gt; (predefinito: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Ripeti la scansione della catena di blocchi per trovare le transazioni mancanti del portafoglio</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Tenta di recuperare le chiavi private da un wallet.dat danneggiato</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Quanti blocchi controllare all&apos;avvio (predefinito: 2500, 0 = tutti)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Accuratezza della verifica dei blocchi (0-6, predefinito: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importa blocchi da un file blk000?.dat esterno</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Dimensione minima del blocco in byte (predefinito: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Dimensione massima delle transazioni ad alta priorità o bassa commissione in byte (predefinito: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Usa OpenSSL (https) per le connessioni JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>File del certificato del server (predefinito: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Chiave privata del server (predefinito: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Cifrari accettati (predefinito: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Opzioni di creazione dei blocchi:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>Opzioni SSL: (vedi la wiki di Caldrix per configurare SSL)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Importo non valido per -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Attenzione: -paytxfee è impostato molto alto! È la commissione che pagherai inviando una transazione.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Importo non valido per -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Il portafoglio %s si trova fuori dalla cartella dei dati %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Impossibile ottenere il blocco della cartella dei dati %s.  Probabilmente mosVantrel è già in esecuzione.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Porta non valida per %s: &apos;%s&apos; (ammesse da 1 a 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Verifica dell&apos;integrità del database...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Errore nell&apos;inizializzare l&apos;ambiente del database %s! Per recuperare, FAI UN BACKUP DI QUELLA CARTELLA, poi rimuovi tutto tranne wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Versione del proxy -socks richiesta sconosciuta: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Rete sconosciuta indicata in -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Indirizzo -proxy non valido: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Indirizzo -tor non valido: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Impossibile risolvere l&apos;indirizzo -bind: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Impossibile mettersi in ascolto su qualsiasi porta. Usa -listen=0 se è ciò che vuoi.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Impossibile risolvere l&apos;indirizzo -externalip: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Importo non valido per -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Impossibile firmare il checkpoint, checkpointkey errata?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Caricamento dell&apos;indice dei blocchi...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Errore nel caricamento di blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importazione del file di dati della catena di blocchi.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Impossibile aprire il file di blocchi %s per l&apos;importazione</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Nessun blocco importato dai file -loadblock</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importazione del file di avvio della catena di blocchi.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Caricamento degli indirizzi...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Errore: impossibile avviare il nodo</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Caricamento completato</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Errore nel caricamento di wallet.dat: portafoglio danneggiato</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Attenzione: errore nella lettura di wallet.dat! Tutte le chiavi sono state lette correttamente, ma i dati delle transazioni o le voci della rubrica potrebbero mancare o essere errati.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Errore nel caricamento di wallet.dat: il portafoglio richiede una versione più recente di mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Il portafoglio ha dovuto essere riscritto: riavvia mosVantrel per completare</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Errore nel caricamento di wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Impossibile riportare il portafoglio a una versione precedente</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Impossibile scrivere l&apos;indirizzo predefinito</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Attenzione: wallet.dat danneggiato, dati recuperati! Il wallet.dat originale è stato salvato come wallet.{timestamp}.bak in %s; se saldo o transazioni non sono corretti, ripristina un backup.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat danneggiato, recupero non riuscito</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Caricamento del portafoglio...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Devi impostare rpcpassword=&lt;password&gt; nel file di configurazione:
%s
Se il file non esiste, crealo con permessi di lettura solo per il proprietario.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Per usare l&apos;opzione %s</translation>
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
        <translation>%s, devi impostare una rpcpassword nel file di configurazione:
 %s
Si consiglia di usare la seguente password casuale:
rpcuser=mosVantrelrpc
rpcpassword=%s
(non serve ricordare questa password)
Nome utente e password NON DEVONO essere uguali.
Se il file non esiste, crealo con permessi di lettura solo per il proprietario.
Si consiglia anche di impostare alertnotify per essere avvisati dei problemi;
ad esempio: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Si è verificato un errore nel configurare la porta RPC %u per l&apos;ascolto su IPv6, si ripiega su IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Si è verificato un errore nel configurare la porta RPC %u per l&apos;ascolto su IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Specifica la cartella dei dati (predefinito: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Trova peer tramite IRC (predefinito: 0 o rete di test: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Nel creare transazioni, ignora gli ingressi di valore inferiore a questo (predefinito: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Accetta connessioni JSON-RPC sulla &lt;port&gt; (predefinito: 22246 o rete di test: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Dimensione massima del blocco in byte (predefinito: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Il file dei blocchi %s è danneggiato: %s. Ripristina la cartella dei dati da un backup, oppure rimuovi i file dei blocchi (blk0001.dat e i successivi) insieme al database dell&apos;indice dei blocchi %s, così che la catena di blocchi venga scaricata di nuovo.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Il database dell&apos;indice dei blocchi %s non è utilizzabile: %s. Ripristina la cartella dei dati da un backup, oppure rimuovi %s insieme ai file dei blocchi (blk0001.dat e i successivi), così che la catena di blocchi venga scaricata di nuovo.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Sul disco che contiene la cartella dei dati %s è rimasto troppo poco spazio: %llu kB liberi, ne servono almeno %llu kB. Liberate spazio e riavviate mosVantrel.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>La rpcpassword indicata è uguale al rpcuser, il che non è consentito: sceglietene un&apos;altra.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Attenzione: %u chiavi del portafoglio sono danneggiate e non possono firmare; ripristina il portafoglio da un backup.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Il file del portafoglio %s è un collegamento a %s, che non esiste. Al suo posto non viene creato un nuovo portafoglio: ripristina la destinazione del collegamento, oppure rimuovi il collegamento per iniziare un nuovo portafoglio.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Impossibile leggere e scrivere il file del portafoglio %s: %s</translation>
    </message>
</context>
</TS>
