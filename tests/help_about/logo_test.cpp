/*
 * Checks the embedded logo and the JPEG decoder that reads it. The logo's bytes are compared with
 * the source file, its headers are read by a small marker walker, and its decoded pixels are
 * compared with those of the djpeg program. The same walker then tells the data functions where
 * the frame and scan headers lie, so that they can alter copies of the logo at exact bytes. Each
 * altered copy must decode to a null image, never to a partial picture.
 */
#include <algorithm>
#include <cstring>
#include <span>

#include <QFile>
#include <QProcess>
#include <QtTest>

#include "resources/embedded.h"
#include "ui/jpeg_decoder.h"

using namespace brixo;

namespace {

// Copies the bytes, so a test can alter its array without touching the embedded logo.
QByteArray Embedded(std::span<const unsigned char> bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

struct Segment {
    unsigned char marker;
    qsizetype at;        // of the marker's 0xFF
    QByteArray payload;  // without the length bytes
};

// The marker segments from SOI up to and including SOS.
QList<Segment> HeaderSegments(const QByteArray& jpeg)
{
    QList<Segment> segments;
    // Without the two bytes of the start marker there is nothing to walk, and the list stays
    // empty.
    if (jpeg.size() < 2 || uchar(jpeg[0]) != 0xFF || uchar(jpeg[1]) != 0xD8)
        return segments;
    qsizetype at = 2;
    // Four bytes must be left, for the marker and the length, so a file cut short ends the walk
    // instead of being read past its end.
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const unsigned char marker = uchar(jpeg[at + 1]);
        // High byte first, and the length counts its own two bytes. Length bytes 00 10 mean 16: a
        // payload of 14 bytes, with the next marker 18 bytes after this one.
        const int length = uchar(jpeg[at + 2]) * 256 + uchar(jpeg[at + 3]);
        segments.append({marker, at, jpeg.mid(at + 4, length - 2)});
        // Compressed data without a length follows the scan header, so the walk cannot go on from
        // there.
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    return segments;
}

// Two bytes, high byte first: 01 37 gives 1 * 256 + 55 = 311.
int Word(const QByteArray& bytes, int at)
{
    return uchar(bytes[at]) * 256 + uchar(bytes[at + 1]);
}

}  // namespace

class LogoTest : public QObject {
    Q_OBJECT
private slots:
    void embeddedLogoIsTheSourceFile();
    void logoIsBaselineJfif101At96Dpi();
    void decodedLogoEqualsDjpegFloat();
    void damagedJpegDecodesToNothing_data();
    void damagedJpegDecodesToNothing();
    void oversizedHeaderDecodesToNothing_data();
    void oversizedHeaderDecodesToNothing();
};

void LogoTest::embeddedLogoIsTheSourceFile()
{
    QFile file(QStringLiteral(BRIXO_LOGO_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(Embedded(brixo::resources::LogoJpeg()), file.readAll());
}

void LogoTest::logoIsBaselineJfif101At96Dpi()
{
    const QList<Segment> segments = HeaderSegments(Embedded(brixo::resources::LogoJpeg()));
    QVERIFY(!segments.isEmpty());

    const Segment& app0 = segments.first();
    QCOMPARE(app0.marker, 0xE0);
    // The explicit length keeps the zero byte that ends the identifier.
    QCOMPARE(app0.payload.left(5), QByteArray("JFIF\0", 5));
    QCOMPARE(int(uchar(app0.payload[5])), 1);  // version 1.01
    QCOMPARE(int(uchar(app0.payload[6])), 1);
    QCOMPARE(int(uchar(app0.payload[7])), 1);  // dots per inch
    QCOMPARE(Word(app0.payload, 8), 96);
    QCOMPARE(Word(app0.payload, 10), 96);

    int frames = 0;
    for (const Segment& segment : segments) {
        // The range C0 to CF holds the frame markers, but also C4, C8 and CC, which mark other
        // things.
        const bool startOfFrame = segment.marker >= 0xC0 && segment.marker <= 0xCF && segment.marker != 0xC4 &&
                                  segment.marker != 0xC8 && segment.marker != 0xCC;
        if (!startOfFrame)
            continue;
        ++frames;
        QCOMPARE(segment.marker, 0xC0);  // baseline sequential
        const QByteArray& frame = segment.payload;
        // The frame payload holds the precision at 0, height at 1, width at 3 and component count
        // at 5. Three bytes per component follow from 6.
        QCOMPARE(int(uchar(frame[0])), 8);
        QCOMPARE(Word(frame, 1), 161);
        QCOMPARE(Word(frame, 3), 311);
        QCOMPARE(int(uchar(frame[5])), 3);
        // Component id, then horizontal and vertical sampling in one byte.
        QCOMPARE(frame.mid(6, 2), QByteArray("\x01\x22"));
        // The first component is sampled 2 by 2 and the others 1 by 1, so colour has half the
        // resolution of brightness in both directions.
        QCOMPARE(frame.mid(9, 2), QByteArray("\x02\x11"));
        QCOMPARE(frame.mid(12, 2), QByteArray("\x03\x11"));
    }
    QCOMPARE(frames, 1);
    QCOMPARE(segments.last().marker, 0xDA);
}

void LogoTest::decodedLogoEqualsDjpegFloat()
{
    // Without the djpeg program there is no reference, so the test is skipped rather than failed.
    if (QByteArray(BRIXO_DJPEG).isEmpty() || QByteArray(BRIXO_DJPEG).endsWith("-NOTFOUND"))
        QSKIP("djpeg (libjpeg-turbo-progs) not found");
    QProcess djpeg;
    djpeg.start(QStringLiteral(BRIXO_DJPEG), {QStringLiteral("-dct"), QStringLiteral("float"), QStringLiteral("-ppm"),
                                              QStringLiteral(BRIXO_LOGO_FILE)});
    QVERIFY(djpeg.waitForFinished(30000));
    QCOMPARE(djpeg.exitCode(), 0);
    // Brought to the format DecodeJpeg returns, so that rows can be compared byte by byte.
    const QImage reference =
        QImage::fromData(djpeg.readAllStandardOutput(), "PPM").convertToFormat(QImage::Format_RGB888);
    QCOMPARE(reference.size(), QSize(311, 161));

    const QImage decoded = DecodeJpeg(brixo::resources::LogoJpeg());
    QCOMPARE(decoded.format(), QImage::Format_RGB888);
    QCOMPARE(decoded.size(), QSize(311, 161));
    // Only the 311 * 3 = 933 bytes of pixels are compared. QImage pads each row to a multiple of
    // four, here 936, and the padding may hold anything.
    for (int y = 0; y < 161; ++y)
        QVERIFY2(std::memcmp(decoded.constScanLine(y), reference.constScanLine(y), 311 * 3) == 0,
                 qPrintable(QStringLiteral("row %1 differs").arg(y)));
}

void LogoTest::damagedJpegDecodesToNothing_data()
{
    const QByteArray logo = Embedded(brixo::resources::LogoJpeg());
    const QList<Segment> segments = HeaderSegments(logo);
    // Gives the offset of the marker's 0xFF. The marker must be present, since the search result
    // is dereferenced unchecked; the embedded logo has both that are asked for.
    const auto find = [&segments](unsigned char marker) {
        return std::find_if(segments.begin(), segments.end(), [marker](const Segment& s) { return s.marker == marker; })
            ->at;
    };
    const qsizetype frame = find(0xC0);
    const qsizetype scan = find(0xDA);
    // Two marker bytes, two length bytes and the payload lead to the first byte of compressed
    // data.
    const qsizetype scanData = scan + 2 + segments.last().payload.size() + 2;
    const qsizetype scanMiddle = scanData + (logo.size() - scanData) / 2;

    QTest::addColumn<QByteArray>("jpeg");
    // clang-format off
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1a\n not a picture at all");
    QTest::newRow("only the start marker") << logo.left(2);
    QTest::newRow("cut before the scan") << logo.left(scan);
    QTest::newRow("truncated half way (libjpeg warns and pads)") << logo.left(logo.size() / 2);
    QTest::newRow("end marker inside the scan (warning)")
        << logo.left(scanMiddle) + QByteArray("\xFF\xD9") + logo.mid(scanMiddle);
    // clang-format on
    QByteArray garbledScan = logo;
    // Inside this run each FF is followed by 00, which JPEG reads as a plain data byte FF and not
    // as a marker, so the damage is to the data itself.
    for (qsizetype at = scanMiddle; at < scanMiddle + 40; ++at)
        garbledScan[at] = (at % 2 == 0) ? char(0xFF) : char(0x00);
    // clang-format off
    QTest::newRow("garbled scan data") << garbledScan;
    // clang-format on
    QByteArray zeroWidth = logo;
    zeroWidth[frame + 7] = 0;  // marker, length, precision, height, then the width
    zeroWidth[frame + 8] = 0;
    // clang-format off
    QTest::newRow("zero width in the frame header") << zeroWidth;
    // clang-format on
    QByteArray noScan = logo;
    noScan[scan + 1] = char(0x01);  // SOS marker turned into an unknown one
    // clang-format off
    QTest::newRow("no start of scan") << noScan;
    // clang-format on
}

void LogoTest::damagedJpegDecodesToNothing()
{
    QFETCH(QByteArray, jpeg);
    // Only a view of jpeg's bytes, which must outlive the call.
    const auto bytes = std::span(reinterpret_cast<const unsigned char*>(jpeg.constData()), size_t(jpeg.size()));
    QVERIFY(DecodeJpeg(bytes).isNull());
}

// The logo with its frame header claiming another size. Progressive rows turn
// the frame marker into a progressive one and the scan into a valid first
// (DC-only) progressive scan: libjpeg would then allocate coefficients for the
// whole claimed picture (gigabytes) before reading any of it.
void LogoTest::oversizedHeaderDecodesToNothing_data()
{
    const QByteArray logo = Embedded(brixo::resources::LogoJpeg());
    const QList<Segment> segments = HeaderSegments(logo);
    const qsizetype frame =
        std::find_if(segments.begin(), segments.end(), [](const Segment& s) { return s.marker == 0xC0; })->at;
    const Segment& scan = segments.last();
    // The payload ends with these three bytes, so two back from its end is Se.
    const qsizetype spectralEnd = scan.at + 4 + scan.payload.size() - 2;  // Ss, Se, then Ah and Al
    const auto claiming = [&logo, frame, spectralEnd](unsigned char marker, int width, int height) {
        QByteArray jpeg = logo;
        jpeg[frame + 1] = char(marker);
        // A progressive scan may not mix DC and AC coefficients. With Ss at 0, Se must be 0 as
        // well for the scan to be valid.
        if (marker == 0xC2)
            jpeg[spectralEnd] = 0;
        // Each size is stored high byte first: 65500 is FF DC. The fields hold 16 bits, so 65535
        // is the largest size a row can claim.
        jpeg[frame + 5] = char(height >> 8);  // marker, length, precision, then height and width
        jpeg[frame + 6] = char(height & 0xFF);
        jpeg[frame + 7] = char(width >> 8);
        jpeg[frame + 8] = char(width & 0xFF);
        return jpeg;
    };
    const unsigned char baseline = 0xC0;
    const unsigned char progressive = 0xC2;

    QTest::addColumn<QByteArray>("jpeg");
    // clang-format off
    QTest::newRow("baseline, 65500 wide") << claiming(baseline, 65500, 161);
    QTest::newRow("baseline, 65500 high") << claiming(baseline, 311, 65500);
    // At three bytes per pixel this picture would need about 12.9 GB.
    QTest::newRow("baseline, 65500 × 65500") << claiming(baseline, 65500, 65500);
    QTest::newRow("progressive, 65535 wide") << claiming(progressive, 65535, 161);
    QTest::newRow("progressive, 65535 high") << claiming(progressive, 311, 65535);
    QTest::newRow("progressive, 32768 × 32768") << claiming(progressive, 32768, 32768);
    QTest::newRow("progressive, 65535 × 65535") << claiming(progressive, 65535, 65535);
    // clang-format on
}

void LogoTest::oversizedHeaderDecodesToNothing()
{
    QFETCH(QByteArray, jpeg);
    const auto bytes = std::span(reinterpret_cast<const unsigned char*>(jpeg.constData()), size_t(jpeg.size()));
    // The claimed size alone must lead to a null image; the rest of the file is still the small
    // logo.
    QVERIFY(DecodeJpeg(bytes).isNull());
}

QTEST_GUILESS_MAIN(LogoTest)
#include "logo_test.moc"
