<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>Acerca de mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; versión&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 Os desenvolvedores de mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Este software é experimental.

Distribuído baixo a licenza de software MIT; consulte o ficheiro adxunto COPYING.

Este produto inclúe software desenvolvido polo proxecto OpenSSL para o seu uso no OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Caderno de enderezos</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Estes son os seus enderezos mosVantrel para recibir pagamentos. Pode dar un diferente a cada remitente para saber quen lle está a pagar.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Prema dúas veces para editar o enderezo ou a etiqueta</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Crear un enderezo novo</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>E&amp;nderezo novo</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Copiar o enderezo seleccionado no portapapeis do sistema</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copiar enderezo</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Mostrar código &amp;QR</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Asinar unha mensaxe para demostrar que é o dono dun enderezo mosVantrel</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Asinar &amp;mensaxe</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Verificar unha mensaxe para comprobar que se asinou cun enderezo mosVantrel concreto</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verificar mensaxe</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Eliminar da lista o enderezo seleccionado</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Copiar e&amp;tiqueta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Exportar o caderno de enderezos</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Ficheiro separado por comas (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Erro ao exportar</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Non foi posible escribir no ficheiro %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Enderezo</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sen etiqueta)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Frase de paso</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Introduza a frase de paso</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Frase de paso nova</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Repita a frase de paso nova</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Serve para impedir envíos triviais de diñeiro se a conta do sistema está comprometida. Non ofrece seguridade real.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Só para staking</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Introduza a frase de paso nova da carteira.&lt;br/&gt;Use unha frase de paso de &lt;b&gt;10 ou máis caracteres aleatorios&lt;/b&gt;, ou de &lt;b&gt;oito ou máis palabras&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Cifrar a carteira</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Esta operación precisa a frase de paso da carteira para desbloqueala.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Desbloquear a carteira</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Esta operación precisa a frase de paso da carteira para descifrala.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Descifrar a carteira</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Cambiar a frase de paso</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Introduza a frase de paso antiga e a nova da carteira.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Confirmar o cifrado da carteira</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Aviso: se cifra a carteira e perde a frase de paso, &lt;b&gt;PERDERÁ TODAS AS SÚAS MOEDAS&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Seguro que quere cifrar a carteira?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>O cifrado da carteira fallou</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>As frases de paso introducidas non coinciden.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Carteira cifrada</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel pecharase agora para rematar o cifrado. Lembre que cifrar a carteira non protexe de todo as súas moedas dun roubo por software malicioso que infecte o seu computador.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>IMPORTANTE: todas as copias de seguranza anteriores do ficheiro da carteira deben substituírse polo novo ficheiro cifrado. Por motivos de seguridade, as copias anteriores do ficheiro sen cifrar deixarán de servir en canto comece a usar a nova carteira cifrada.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>O cifrado da carteira fallou por un erro interno. A carteira non se cifrou.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>O desbloqueo da carteira fallou</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>A frase de paso introducida para descifrar a carteira é incorrecta.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>O descifrado da carteira fallou</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>A frase de paso da carteira cambiouse correctamente.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Aviso: a tecla Bloq Maiús está activada!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Explorador de bloques</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Vídeos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Foro&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Redes sociais&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Conversa&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorador&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Sitio web&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Mensaxería&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Taboleiro&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Intercambio&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Explorador de bloques</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Ir ao bloque</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Altura do bloque:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Hash do bloque:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Raíz de Merkle do bloque:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce do bloque:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits do bloque:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Marca de tempo do bloque:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Dificultade do bloque:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Descodificar transacción</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID da transacción:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Valor de saída:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Taxas:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Saídas:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Entradas:</translation>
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
        <translation>Carteira</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Resumo</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Mostrar o resumo xeral da carteira</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Enviar moedas a un enderezo mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>Reci&amp;bir</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Mostrar a lista de enderezos para recibir pagamentos</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transaccións</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Examinar o historial de transaccións</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>En&amp;derezos</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Editar a lista de enderezos e etiquetas gardados</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Ligazóns</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Explorar as ligazóns</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Saír</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Saír da aplicación</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;Acerca de mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Mostrar información sobre mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Mostrar información sobre Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcións...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Modificar as opcións de configuración de mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>Mo&amp;strar / Agochar</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>&amp;Cifrar a carteira...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Cifrar ou descifrar a carteira</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>&amp;Copia de seguranza da carteira...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Facer unha copia de seguranza da carteira noutro lugar</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>Cambiar a &amp;frase de paso...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Cambiar a frase de paso que cifra a carteira</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>&amp;Desbloquear a carteira...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Desbloquear a carteira</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>&amp;Bloquear a carteira</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Bloquear a carteira</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Asinar &amp;mensaxe...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>&amp;Verificar mensaxe...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Exportar a un ficheiro os datos da lapela actual</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>Consola de &amp;depuración</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Abrir a consola de depuración e diagnóstico</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;xuda</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Barra de lapelas</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>Cliente mosVantrel</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[rede de probas]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Xestión de URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>Non se pode analizar o URI! Pode deberse a un enderezo mosVantrel non válido ou a parámetros de URI mal formados.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Copia de seguranza da carteira</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Datos da carteira (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>A copia de seguranza fallou</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Produciuse un erro ao gardar os datos da carteira no novo lugar.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n conexión activa coa rede mosVantrel</numerusform>
            <numerusform>%n conexións activas coa rede mosVantrel</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Sincronizando coa rede...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n bloque restante</numerusform>
            <numerusform>~%n bloques restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Descargáronse %1 de %2 bloques do historial de transaccións (%3% feito).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Descargáronse %1 bloques do historial de transaccións.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Poñéndose ao día...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>O último bloque recibido xerouse %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>A carteira está &lt;b&gt;cifrada&lt;/b&gt; e actualmente &lt;b&gt;desbloqueada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>A carteira está &lt;b&gt;cifrada&lt;/b&gt; e actualmente &lt;b&gt;bloqueada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Facendo staking.&lt;br&gt;O seu peso é %1&lt;br&gt;O peso da rede é %2&lt;br&gt;Tempo estimado para obter unha recompensa: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Sen staking porque a carteira está bloqueada</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Sen staking porque a carteira está desconectada</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Sen staking porque a carteira está a sincronizarse</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Sen staking porque non ten moedas maduras</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Sen staking</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Esta transacción supera o límite de tamaño. Aínda pode enviala cunha taxa de %1, que vai para os nodos que procesan a transacción e axuda a manter a rede. Quere pagar a taxa?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Confirmar a taxa da transacción</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Transacción enviada</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Transacción entrante</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Data: %1
Cantidade: %2
Tipo: %3
Enderezo: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Produciuse un erro grave. mosVantrel xa non pode continuar con seguridade e pecharase.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>hai %n segundo</numerusform>
            <numerusform>hai %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>hai %n minuto</numerusform>
            <numerusform>hai %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>hai %n hora</numerusform>
            <numerusform>hai %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>hai %n día</numerusform>
            <numerusform>hai %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Alerta da rede</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Control de moedas</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bytes:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Cantidade:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioridade:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Taxa:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Saída baixa:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Despois da taxa:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Cambio:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>(Des)marcar todo</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Modo árbore</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Modo lista</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidade</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Confirmacións</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Enderezo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar enderezo</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copiar etiqueta</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copiar cantidade</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copiar ID da transacción</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copiar número</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copiar taxa</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copiar cantidade despois da taxa</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copiar bytes</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copiar prioridade</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copiar saída baixa</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copiar cambio</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>a máis alta</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>media-alta</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>media</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>media-baixa</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baixa</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>a máis baixa</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>si</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Esta etiqueta ponse vermella se o tamaño da transacción supera os 10000 bytes.

 Iso significa que se require unha taxa de polo menos %1 por kB.

 Pode variar +/- 1 byte por entrada.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>As transaccións con máis prioridade entran máis doadamente nun bloque.

Esta etiqueta ponse vermella se a prioridade é menor ca «media».

 Iso significa que se require unha taxa de polo menos %1 por kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Esta etiqueta ponse vermella se algún destinatario recibe unha cantidade menor ca %1.

 Iso significa que se require unha taxa de polo menos %2. 

 As cantidades inferiores a 0,546 veces a taxa mínima de retransmisión móstranse como PO.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Esta etiqueta ponse vermella se o cambio é menor ca %1.

 Iso significa que se require unha taxa de polo menos %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sen etiqueta)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(cambio)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>cambio de %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Editar enderezo</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Etiqueta</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>A etiqueta asociada a esta entrada do caderno de enderezos</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>En&amp;derezo</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>O enderezo asociado a esta entrada do caderno de enderezos. Só se pode modificar nos enderezos de envío.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Enderezo de recepción novo</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Enderezo de envío novo</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Editar enderezo de recepción</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Editar enderezo de envío</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>O enderezo introducido «%1» non é un enderezo mosVantrel válido.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>O enderezo introducido «%1» xa está no caderno de enderezos.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Non foi posible desbloquear a carteira.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Fallou a xeración da clave nova.</translation>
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
        <translation>versión</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>opcións da liña de ordes</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Opcións da interface</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Definir o idioma, por exemplo «de_DE» (predeterminado: idioma do sistema)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Mostrar a pantalla de benvida ao iniciar (predeterminado: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcións</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Principal</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Taxa opcional por kB que axuda a que as transaccións se procesen axiña. A maioría das transaccións ocupan 1 kB. Recoméndase unha taxa de 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Pagar a &amp;taxa da transacción</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>A cantidade reservada non participa no staking e por iso pódese gastar en calquera momento.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Iniciar mosVantrel automaticamente ao iniciar a sesión no sistema.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>&amp;Iniciar mosVantrel ao iniciar a sesión</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Separar as bases de datos de bloques e enderezos ao apagar. Así pódense mover a outro directorio de datos, pero o apagado é máis lento. A carteira sepárase sempre.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>&amp;Separar as bases de datos ao apagar</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Rede</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Abrir automaticamente o porto do cliente mosVantrel no router. Só funciona se o router admite UPnP e o ten activado.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Mapear o porto con &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Conectar á rede mosVantrel a través dun proxy SOCKS (por exemplo, ao conectar por Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>Co&amp;nectar a través dun proxy SOCKS:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>IP do prox&amp;y:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Enderezo IP do proxy (por exemplo, 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>P&amp;orto:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Porto do proxy (por exemplo, 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>V&amp;ersión de SOCKS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Versión SOCKS do proxy (por exemplo, 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Xanela</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Mostrar só unha icona na bandexa despois de minimizar a xanela.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimizar na bandexa en vez da barra de tarefas</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Minimizar en vez de saír da aplicación ao pechar a xanela. Con esta opción activada, a aplicación só se pecha escollendo Saír no menú.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Minimizar ao p&amp;echar</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Visualización</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Idioma da interface:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Aquí pódese definir o idioma da interface. O cambio terá efecto ao reiniciar mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Unidade na que mostrar as cantidades:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Escolla a subdivisión predeterminada que se mostra na interface e ao enviar moedas.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Se se mostran ou non os enderezos mosVantrel na lista de transaccións.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Mostrar os en&amp;derezos na lista de transaccións</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Se se mostran ou non as funcións de control de moedas.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ap&amp;licar</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>O cambio terá efecto ao reiniciar mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>O enderezo de proxy indicado non é válido.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Mostrar as funcións de control de &amp;moedas</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>A información mostrada pode estar desactualizada. A carteira sincronízase automaticamente coa rede mosVantrel cando se establece unha conexión, pero este proceso aínda non rematou.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>O seu saldo total actual</translation>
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
        <translation>Total de moedas en stake que aínda non contan no saldo actual</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Pendente:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Total de transaccións que aínda non se confirmaron e aínda non contan no saldo actual</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Dispoñible:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>O seu saldo dispoñible actual</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Inmaturo:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Saldo minado que aínda non madurou</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Transaccións recentes&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>desincronizado</translation>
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
        <translation>mosVantrel - Xanela de depuración</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nome do cliente</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Versión do cliente</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Versión de OpenSSL en uso</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Data de compilación</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Número de conexións</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Na rede de probas</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Cadea de bloques</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Número actual de bloques</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Total estimado de bloques</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Hora do último bloque</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Ficheiro de rexistro de depuración</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Abrir o ficheiro de rexistro de depuración de mosVantrel do directorio de datos actual. Pode tardar uns segundos se o ficheiro é grande.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Opcións da liña de ordes</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Mostrar a mensaxe de axuda de mosVantrel-Qt coa lista de opcións da liña de ordes de mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Consola</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Limpar a consola</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Benvido á consola RPC de mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Use as frechas arriba e abaixo para percorrer o historial e &lt;b&gt;Ctrl-L&lt;/b&gt; para limpar a pantalla.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Escriba &lt;b&gt;help&lt;/b&gt; para ver as ordes dispoñibles.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Erro de análise: &apos; ou &quot; sen pechar</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Enviar moedas</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Funcións de control de moedas</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Entradas...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Seleccionadas automaticamente</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Fondos insuficientes!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bytes:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Cantidade:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioridade:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>media</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Taxa:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Saída baixa:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Despois da taxa:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Devolver o cambio</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Enderezo de cambio personalizado</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Dividir en bloques</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Número de bloques que crear:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Tamaño do bloque:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Enviar a varios destinatarios á vez</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Engadir &amp;destinatario</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Quitar todos os campos da transacción</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Limpar &amp;todo</translation>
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
        <translation>Confirmar o envío</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>E&amp;nviar</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Introduza un enderezo mosVantrel (ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Número de bloques que crear</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copiar número</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copiar cantidade</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copiar taxa</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copiar cantidade despois da taxa</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copiar bytes</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copiar prioridade</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copiar saída baixa</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copiar cambio</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>A ferramenta de división en bloques non funciona con varios enderezos. Ténteo de novo.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>A ferramenta de división en bloques pode crear como máximo %1 bloques desta cantidade. Ténteo de novo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; en %4 bloques de %5 cada un a %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; a %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Confirmar o envío de moedas</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Seguro que quere enviar %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>A cantidade que pagar debe ser maior que 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>O enderezo do destinatario non é válido; compróbeo.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>A cantidade supera o seu saldo.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>O total supera o seu saldo ao incluír a taxa de transacción de %1.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Enderezo duplicado: só se pode enviar unha vez a cada enderezo en cada envío.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Erro: fallou a creación da transacción.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Erro: a transacción foi rexeitada. Pode ocorrer se algunhas moedas da carteira xa se gastaron, por exemplo se usou unha copia de wallet.dat e as moedas se gastaron na copia sen se marcaren aquí como gastadas.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Non se poden usar á vez un enderezo de cambio personalizado e a devolución do cambio. Ténteo de novo.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>AVISO: enderezo mosVantrel non válido</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sen etiqueta)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>AVISO: enderezo de cambio descoñecido</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>&amp;Pagar a:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>O enderezo ao que enviar o pagamento (p. ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Escoller un enderezo do caderno de enderezos</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Pegar o enderezo desde o portapapeis</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Quitar este destinatario</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Etiqueta:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Introduza unha etiqueta para este enderezo para engadilo ao caderno de enderezos</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Cantidade:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Introduza un enderezo mosVantrel (ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Sinaturas - Asinar / verificar unha mensaxe</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Asinar mensaxe</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Pode asinar mensaxes cos seus enderezos para demostrar que son seus. Non asine nada impreciso: os ataques de suplantación poden intentar que asine a súa identidade ao seu favor. Asine só declaracións completamente detalladas coas que estea de acordo.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>O enderezo co que asinar a mensaxe (p. ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Introduza un enderezo mosVantrel (ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Escoller un enderezo do caderno de enderezos</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Pegar o enderezo desde o portapapeis</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Introduza aquí a mensaxe que quere asinar</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Prema en «Asinar mensaxe» para xerar a sinatura</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Copiar a sinatura actual no portapapeis do sistema</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Asinar a mensaxe para demostrar que é o dono deste enderezo mosVantrel</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Restablecer todos os campos de sinatura</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Limpar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verificar mensaxe</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Introduza abaixo o enderezo que asina, a mensaxe (copie exactamente os saltos de liña, espazos, tabulacións etc.) e a sinatura para verificar a mensaxe. Non lea na sinatura máis do que di a propia mensaxe asinada, para non caer nun ataque de intermediario.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>O enderezo co que se asinou a mensaxe (p. ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Introduza a sinatura mosVantrel</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Verificar a mensaxe para comprobar que se asinou co enderezo mosVantrel indicado</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Restablecer todos os campos de verificación</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>O enderezo introducido non é válido.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Comprobe o enderezo e ténteo de novo.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>O enderezo introducido non corresponde a ningunha clave.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Cancelouse o desbloqueo da carteira.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>A clave privada do enderezo introducido non está dispoñible.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Fallou a sinatura da mensaxe.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Mensaxe asinada.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Non foi posible descodificar a sinatura.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Comprobe a sinatura e ténteo de novo.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>A sinatura non coincide co resumo da mensaxe.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Fallou a verificación da mensaxe.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Mensaxe verificada.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Aberta ata %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Aberta durante %n bloque</numerusform>
            <numerusform>Aberta durante %n bloques</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>en conflito</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/desconectado</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/sen confirmar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, aínda non se difundiu correctamente</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, difundida a través de %n nodo</numerusform>
            <numerusform>, difundida a través de %n nodos</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Orixe</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Xerado</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>descoñecido</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>enderezo propio</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etiqueta</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédito</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>madura en %n bloque máis</numerusform>
            <numerusform>madura en %n bloques máis</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>non aceptada</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Taxa da transacción</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Cantidade neta</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaxe</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID da transacción</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>As moedas xeradas deben madurar %1 bloques antes de poder gastalas. Cando xerou este bloque, difundiuse á rede para engadilo á cadea de bloques. Se non entra na cadea, o seu estado cambiará a «non aceptada» e non se poderá gastar. Isto pode ocorrer de cando en vez se outro nodo xera un bloque poucos segundos despois do seu.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Información de depuración</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transacción</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidade</translation>
    </message>
    <message>
        <source>true</source>
        <translation>verdadeiro</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falso</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n confirmación</numerusform>
            <numerusform>%n confirmacións</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Detalles da transacción</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Este panel mostra unha descrición detallada da transacción</translation>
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
        <translation>Enderezo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidade</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Aberta ata %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Aberta durante %n bloque máis</numerusform>
            <numerusform>Aberta durante %n bloques máis</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Sen confirmar</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>En conflito</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Ningún outro nodo recibiu este bloque e probablemente non será aceptado!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Xerado pero non aceptado</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minado</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Enviado a</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Recibido con</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Recibido de</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Pagamento a vostede mesmo</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(n/d)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Estado da transacción. Pase o rato por riba deste campo para ver o número de confirmacións.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Data e hora en que se recibiu a transacción.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Tipo de transacción.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Enderezo de destino da transacción.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Cantidade restada do saldo ou engadida a el.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Confirmada (%n confirmación)</numerusform>
            <numerusform>Confirmada (%n confirmacións)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Inmatura (%n confirmación, dispoñible despois de %1)</numerusform>
            <numerusform>Inmatura (%n confirmacións, dispoñible despois de %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Confirmando (%n de %1 confirmacións recomendadas)</numerusform>
            <numerusform>Confirmando (%n de %1 confirmacións recomendadas)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoxe</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>O mes pasado</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este ano</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Intervalo...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Recibidas con</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Enviadas a</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>A vostede mesmo</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minadas</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outras</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Introduza un enderezo ou unha etiqueta para buscar</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Cantidade mínima</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar enderezo</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copiar etiqueta</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copiar cantidade</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copiar ID da transacción</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Editar etiqueta</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Mostrar os detalles da transacción</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Exportar os datos das transaccións</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Ficheiro separado por comas (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmada</translation>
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
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Enderezo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidade</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Erro ao exportar</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Non foi posible escribir no ficheiro %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>ata</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Aviso: comprobe que a data e a hora do computador son correctas! Se o reloxo está mal, mosVantrel non funcionará correctamente.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>AVISO: detectouse unha violación do punto de control sincronizado, pero omitiuse!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Aviso: esta versión está obsoleta, cómpre actualizar!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Aviso: queda pouco espazo no disco!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>AVISO: atopouse un punto de control non válido! As transaccións mostradas poden non ser correctas! Quizais deba actualizar ou avisar os desenvolvedores.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Non se pode ligar a %s neste computador. Probablemente mosVantrel xa está en execución.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Non se pode ligar a %s neste computador (bind devolveu o erro %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Explorando de novo...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Erro: carteira bloqueada, non se pode crear a transacción  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Erro: carteira desbloqueada só para staking, non se pode crear a transacción.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Erro: esta transacción require unha taxa de polo menos %s pola súa cantidade, complexidade ou uso de fondos recibidos recentemente  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Erro: fallou a creación da transacción  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Erro: a transacción foi rexeitada.  Pode ocorrer se algunhas moedas da carteira xa se gastaron, por exemplo se usou unha copia de wallet.dat e as moedas se gastaron na copia sen se marcaren aquí como gastadas.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Cantidade non válida</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Fondos insuficientes</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Aviso: non se puido reescribir o ficheiro da carteira despois do cifrado; pode conter aínda claves sen cifrar.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Aviso: non se puideron borrar os rexistros da base de datos despois do cifrado; poden conter aínda claves sen cifrar.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Calquera copia de seguranza anterior da carteira aínda garda as claves sen cifrar: faga unha copia nova e destrúa as antigas.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Esta mensaxe de axuda</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Indicar o ficheiro de configuración (predeterminado: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Indicar o ficheiro pid (predeterminado: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Indicar o ficheiro da carteira (dentro do directorio de datos)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Tamaño da caché da base de datos en megabytes (predeterminado: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Tamaño do rexistro en disco da base de datos en megabytes (predeterminado: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Tempo de espera da conexión en milisegundos (predeterminado: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Conectar a través dun proxy socks</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Versión do proxy socks que usar (4-5, predeterminado: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Usar o proxy para chegar aos servizos ocultos de tor (predeterminado: o mesmo que -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Permitir buscas DNS para -addnode, -seednode e -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Escoitar conexións no &lt;port&gt; (predeterminado: 56740 ou rede de probas: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Manter como máximo &lt;n&gt; conexións con pares (predeterminado: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Engadir un nodo ao que conectarse e tentar manter a conexión aberta</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Conectar só aos nodos indicados</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Conectar a un nodo para obter enderezos de pares e desconectar</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Indicar o seu propio enderezo público</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Conectar só a nodos da rede &lt;net&gt; (IPv4, IPv6 ou Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Descubrir o propio enderezo IP (predeterminado: 1 ao escoitar e sen -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Aceptar conexións de fóra (predeterminado: 1 se non hai -proxy nin -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Ligar ao enderezo indicado. Use a notación [servidor]:porto para IPv6</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Atopar pares mediante busca DNS (predeterminado: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Facer staking coas súas moedas para manter a rede e gañar recompensas (predeterminado: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Sincronizar a hora con outros nodos. Desactíveo se a hora do sistema é precisa, p. ex. sincronizada con NTP (predeterminado: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Política de puntos de control sincronizados (predeterminado: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Limiar para desconectar pares que se comportan mal (predeterminado: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Segundos durante os que os pares que se comportan mal non poden volver conectarse (predeterminado: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Búfer de recepción máximo por conexión, &lt;n&gt;*1000 bytes (predeterminado: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Búfer de envío máximo por conexión, &lt;n&gt;*1000 bytes (predeterminado: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Separar as bases de datos de bloques e enderezos. Alonga o apagado (predeterminado: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Taxa por KB que engadir ás transaccións que envíe</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Aceptar ordes da liña de ordes e JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Usar a rede de probas</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Mostrar información de depuración adicional. Implica todas as demais opcións -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Mostrar información adicional de depuración da rede</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Antepoñer unha marca de tempo á saída de depuración</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Reducir o ficheiro debug.log ao iniciar o cliente (predeterminado: 1 sen -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Enviar a información de rastro/depuración á consola en vez de ao ficheiro debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Nome de usuario para as conexións JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Contrasinal para as conexións JSON-RPC</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Permitir conexións JSON-RPC desde o enderezo IP indicado</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Enviar ordes ao nodo que se executa en &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Executar unha orde cando cambie o mellor bloque (%s en cmd substitúese polo hash do bloque)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Executar unha orde cando cambie unha transacción da carteira (%s en cmd substitúese polo TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Esixir confirmacións para o cambio (predeterminado: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Obrigar os scripts de transacción a usar operadores PUSH canónicos (predeterminado: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Executar unha orde cando se reciba unha alerta relevante (%s en cmd substitúese pola mensaxe)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Actualizar a carteira ao formato máis recente</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Definir o tamaño da reserva de claves en &lt;n&gt; (predeterminado: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Explorar de novo a cadea de bloques en busca de transaccións da carteira que falten</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Tentar recuperar as claves privadas dun wallet.dat danado</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Cantos bloques comprobar ao iniciar (predeterminado: 2500, 0 = todos)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Rigor da verificación de bloques (0-6, predeterminado: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importa bloques dun ficheiro blk000?.dat externo</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Tamaño mínimo do bloque en bytes (predeterminado: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Tamaño máximo das transaccións de alta prioridade ou taxa baixa en bytes (predeterminado: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Usar OpenSSL (https) para as conexións JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Ficheiro do certificado do servidor (predeterminado: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Clave privada do servidor (predeterminado: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Cifrados aceptados (predeterminado: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcións:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Opcións de creación de bloques:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>Opcións SSL: (consulte a wiki de Caldrix para configurar SSL)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Cantidade non válida para -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Aviso: -paytxfee ten un valor moi alto! É a taxa que pagará ao enviar unha transacción.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Cantidade non válida para -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>A carteira %s está fóra do directorio de datos %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Non se pode bloquear o directorio de datos %s.  Probablemente mosVantrel xa está en execución.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Porto non válido para %s: &apos;%s&apos; (permítese de 1 a 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Verificando a integridade da base de datos...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Erro ao inicializar o contorno da base de datos %s! Para recuperalo, FAGA UNHA COPIA DE SEGURANZA DESE DIRECTORIO e logo elimine todo o seu contido agás wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Pediuse unha versión de proxy -socks descoñecida: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Rede descoñecida indicada en -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Enderezo -proxy non válido: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Enderezo -tor non válido: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Non se pode resolver o enderezo -bind: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Non foi posible escoitar en ningún porto. Use -listen=0 se é o que quere.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Non se pode resolver o enderezo -externalip: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Cantidade non válida para -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Non se pode asinar o punto de control; checkpointkey incorrecta?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Cargando o índice de bloques...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Erro ao cargar blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importando o ficheiro de datos da cadea de bloques.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Non se pode abrir o ficheiro de bloques %s para importalo</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Non se importou ningún bloque dos ficheiros -loadblock</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importando o ficheiro de arranque da cadea de bloques.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Cargando enderezos...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Erro: non foi posible iniciar o nodo</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Carga completada</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Erro ao cargar wallet.dat: a carteira está danada</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Aviso: erro ao ler wallet.dat! Todas as claves se leron correctamente, pero poden faltar datos de transaccións ou entradas do caderno de enderezos, ou ser incorrectos.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Erro ao cargar wallet.dat: a carteira require unha versión máis recente de mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Houbo que reescribir a carteira: reinicie mosVantrel para rematar</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Erro ao cargar wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Non se pode volver a carteira a unha versión anterior</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Non se pode escribir o enderezo predeterminado</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Aviso: wallet.dat danado, datos recuperados! O wallet.dat orixinal gardouse como wallet.{timestamp}.bak en %s; se o saldo ou as transaccións non son correctos, restaure unha copia de seguranza.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat danado, a recuperación fallou</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Cargando a carteira...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Debe definir rpcpassword=&lt;password&gt; no ficheiro de configuración:
%s
Se o ficheiro non existe, créeo con permisos de lectura só para o dono.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Para usar a opción %s</translation>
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
        <translation>%s, debe definir un rpcpassword no ficheiro de configuración:
 %s
Recoméndase usar o seguinte contrasinal aleatorio:
rpcuser=mosVantrelrpc
rpcpassword=%s
(non precisa lembrar este contrasinal)
O nome de usuario e o contrasinal NON DEBEN ser iguais.
Se o ficheiro non existe, créeo con permisos de lectura só para o dono.
Tamén se recomenda definir alertnotify para recibir avisos de problemas;
por exemplo: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Produciuse un erro ao configurar o porto RPC %u para escoitar en IPv6; pásase a IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Produciuse un erro ao configurar o porto RPC %u para escoitar en IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Indicar o directorio de datos (predeterminado: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Atopar pares mediante IRC (predeterminado: 0 ou rede de probas: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Ao crear transaccións, ignorar as entradas cun valor menor ca este (predeterminado: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Escoitar conexións JSON-RPC no &lt;port&gt; (predeterminado: 22246 ou rede de probas: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Tamaño máximo do bloque en bytes (predeterminado: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>O ficheiro de bloques %s está danado: %s. Restaure o directorio de datos desde unha copia de seguranza, ou elimine os ficheiros de bloques (blk0001.dat e os seguintes) xunto coa base de datos do índice de bloques %s, para que a cadea de bloques se descargue de novo.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Non se pode usar a base de datos do índice de bloques %s: %s. Restaure o directorio de datos desde unha copia de seguranza, ou elimine %s xunto cos ficheiros de bloques (blk0001.dat e os seguintes), para que a cadea de bloques se descargue de novo.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Ao disco que contén o directorio de datos %s quédalle moi pouco espazo: %llu kB libres, precísanse polo menos %llu kB. Libere espazo e volva iniciar mosVantrel.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>O rpcpassword indicado é igual ao rpcuser, o que non está permitido: escolla outro.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Aviso: %u das claves da carteira están danadas e non poden asinar; restaure a carteira desde unha copia de seguranza.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>O ficheiro da carteira %s é unha ligazón a %s, que non existe. Non se crea unha carteira nova no seu lugar: restaure o destino da ligazón, ou elimine a ligazón para comezar unha carteira nova.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Non se pode ler e escribir o ficheiro da carteira %s: %s</translation>
    </message>
</context>
</TS>
