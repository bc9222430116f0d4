/*
 * Checks the credential encryption: round trips, the byte layout, the other modes, damaged input
 * and where the keys come from. Encrypted text is Base64 over a version byte, a flags byte and a
 * scrambled body, and several tests decode it to look at or change single bytes. The last test
 * swaps a key in the shared ServiceEndpoints instance and has to restore it.
 */
#include "common/CredentialCipher.h"
#include "common/ServiceEndpoints.h"

#include <QtTest>

namespace {
const quint64 kKey = 0x0c2ad4a4acb9f023ULL;

// The scrambled body of a cipher byte string, unscrambled again.
QByteArray body(const QByteArray &cipher, quint64 key)
{
    // Version and flags are not scrambled, so the body starts at byte 2 and the key position
    // counts from there.
    QByteArray out = cipher.mid(2);
    char last = 0;
    for (int i = 0; i < out.size(); ++i) {
        const char current = out.at(i);
        // Each byte is XORed with one key byte, lowest first and starting over after eight, and
        // with the scrambled byte before it. The chain therefore needs current as it was read, not
        // the plain byte just stored in out.
        out[i] = char(current ^ char((key >> (8 * (i % 8))) & 0xFF) ^ last);
        last = current;
    }
    return out;
}
} // namespace

class TestCipher : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("password") << "Geheim123!" << false;
        QTest::newRow("umlauts") << "Pässwörd €" << false;
        QTest::newRow("long repetitive") << QString("abcdefgh").repeated(200) << true;
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(bool, compressed);
        CredentialCipher cipher(kKey);
        const QString a = cipher.encryptText(text);
        const QByteArray bytes = QByteArray::fromBase64(a.toLatin1());
        QCOMPARE(bytes.at(0), char(3));
        // Bit 1 of the flags marks a compressed payload and bit 2 a checksum. With the default
        // mode only the 1600 repetitive characters are expected to be compressed.
        QCOMPARE(bool(bytes.at(1) & 1), compressed);
        QVERIFY(bytes.at(1) & 2);
        QCOMPARE(cipher.decryptText(a), text);
        QCOMPARE(cipher.lastError(), CredentialCipher::ErrorNone);
        if (text.isEmpty())
            QCOMPARE(bytes.size(), 5);
    }

    void sameTextTwiceUsuallyDiffers()
    {
        CredentialCipher cipher(kKey);
        QSet<QString> seen;
        // A single random byte makes the results differ, so two of them may well be equal. Asking
        // for just two different ones among twenty keeps the test steady.
        for (int i = 0; i < 20; ++i) {
            const QString c = cipher.encryptText("Geheim123!");
            QCOMPARE(cipher.decryptText(c), QStringLiteral("Geheim123!"));
            seen.insert(c);
        }
        QVERIFY(seen.size() > 1);
    }

    // The byte format, checked by hand: version, flags, random byte, CRC-16
    // (X.25) of the payload, payload; chained XOR with the key bytes.
    void byteFormat()
    {
        CredentialCipher cipher(kKey);
        const QByteArray plain("passwort");
        const QByteArray out = cipher.encryptBytes(plain);
        // For "passwort" this is 2 + 1 + 2 + 8 = 13 bytes.
        QCOMPARE(out.size(), 2 + 1 + 2 + plain.size());
        QCOMPARE(out.at(1), char(2));
        const QByteArray b = body(out, kKey);
        const quint16 sum = qChecksum(plain.constData(), uint(plain.size()));
        // The checksum is stored high byte first and follows the random byte at b.at(0).
        QCOMPARE(quint8(b.at(1)), quint8(sum >> 8));
        QCOMPARE(quint8(b.at(2)), quint8(sum & 0xFF));
        QCOMPARE(b.mid(3), plain);
    }

    void otherModesAreRead_data()
    {
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("protection");
        QTest::newRow("always, sha1") << int(CredentialCipher::CompressionAlways) << int(CredentialCipher::ProtectionHash);
        QTest::newRow("never, none") << int(CredentialCipher::CompressionNever) << int(CredentialCipher::ProtectionNone);
    }
    void otherModesAreRead()
    {
        QFETCH(int, compression);
        QFETCH(int, protection);
        CredentialCipher writer(kKey);
        writer.setCompressionMode(CredentialCipher::CompressionMode(compression));
        writer.setProtectionMode(CredentialCipher::ProtectionMode(protection));
        const QString c = writer.encryptText("Zugangsdaten");
        // The reader keeps its default modes, so it must learn from the stored bytes how the text
        // was written.
        CredentialCipher reader(kKey);
        QCOMPARE(reader.decryptText(c), QStringLiteral("Zugangsdaten"));
    }

    void damagedInputFails_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("error");
        CredentialCipher cipher(kKey);
        QByteArray flipped = QByteArray::fromBase64(cipher.encryptText("Geheim123!").toLatin1());
        // The payload starts at byte 5, so this changes its second byte. Because of the chaining,
        // the byte after it comes out wrong as well.
        flipped[6] = char(flipped.at(6) ^ 0x10);
        QByteArray version2 = QByteArray::fromBase64(cipher.encryptText("x").toLatin1());
        version2[0] = 2;
        QTest::newRow("changed byte") << QString::fromLatin1(flipped.toBase64()) << int(CredentialCipher::ErrorIntegrityFailed);
        QTest::newRow("version 2") << QString::fromLatin1(version2.toBase64()) << int(CredentialCipher::ErrorUnknownVersion);
        // QByteArray::fromBase64 skips characters outside its alphabet, so the letters still give
        // bytes, but the first is 0x91 and not version 3.
        QTest::newRow("not base64") << "§§ kein base64 §§" << int(CredentialCipher::ErrorUnknownVersion);
        // Adding 1 changes just the lowest key byte, which is used at body positions 0 and 8.
        // Position 0 is the random byte, so the checksum notices only texts of six bytes or more;
        // this one has ten.
        QTest::newRow("other key") << CredentialCipher(kKey + 1).encryptText("Geheim123!")
                                   << int(CredentialCipher::ErrorIntegrityFailed);
        CredentialCipher packing(kKey);
        packing.setCompressionMode(CredentialCipher::CompressionAlways);
        // One character above the limit: small when packed, too large once unpacked.
        QTest::newRow("unpacks past the cap")
            << packing.encryptText(QString(int(CredentialCipher::kMaxUnpackedBytes) + 1, QLatin1Char('a')))
            << int(CredentialCipher::ErrorIntegrityFailed);
    }
    void damagedInputFails()
    {
        QFETCH(QString, input);
        QFETCH(int, error);
        CredentialCipher cipher(kKey);
        QVERIFY(cipher.decryptText(input).isEmpty());
        QCOMPARE(int(cipher.lastError()), error);
    }

    void keysComeFromTheSecretStore()
    {
        const QString name = CredentialCipher::secretName(CredentialCipher::Kind::Shops);
        const QString saved = ServiceEndpoints::instance().secret(name);
        QVERIFY(!saved.isEmpty()); // shipped default: stored values stay readable

        ServiceEndpoints::instance().setSecret(name, "0x837a3ae1acc9705c");
        CredentialCipher byKind(CredentialCipher::Kind::Shops);
        // A cipher built from the number reads what the cipher built by kind wrote, so the stored
        // hexadecimal text gives the same key.
        QCOMPARE(CredentialCipher(kKey).decryptText(byKind.encryptText("shop")), QStringLiteral("shop"));

        // Text that is no number leaves the cipher without a key: it returns nothing and sets
        // ErrorNoKeySet.
        ServiceEndpoints::instance().setSecret(name, "kein schlüssel");
        CredentialCipher unset(CredentialCipher::Kind::Shops);
        QVERIFY(unset.encryptText("x").isEmpty());
        QCOMPARE(unset.lastError(), CredentialCipher::ErrorNoKeySet);
        // Later users of the same instance need the former key back.
        ServiceEndpoints::instance().setSecret(name, saved);

        QVERIFY(CredentialCipher::secretName(CredentialCipher::Kind::Accounts)
                != CredentialCipher::secretName(CredentialCipher::Kind::Settings));
    }
};

QTEST_GUILESS_MAIN(TestCipher)
#include "tst_cipher.moc"
