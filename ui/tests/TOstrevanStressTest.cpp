// The window under loads that no one means to give it but someone will: a manuscript of 50 MB
// pasted in as the question, a thousand consultations in a row, a storm of resizes, and an erase
// taken back. Whatever happens, the answer is the engine's answer to the text the question field
// holds, the layout keeps its rules, and nothing typed is ever lost.

#include "ui/tests/WindowFixture.h"

#include <QSet>

namespace {

// How a document holds typed text: CR LF, LF and a lone CR each end a paragraph, while U+2028
// stays a line break inside one.
QString AsDocument(QString text)
{
    const QString paragraph(QChar::ParagraphSeparator);
    return text.replace(QLatin1String("\r\n"), paragraph)
        .replace(QLatin1Char('\n'), paragraph)
        .replace(QLatin1Char('\r'), paragraph);
}

// Empty when the two texts are equal, else where they first differ. Comparing 50 MB with QCOMPARE
// would print all of it on a failure.
QString Difference(const QString& actual, const QString& expected)
{
    if (actual == expected)
        return {};
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return QStringLiteral("the texts (%1 and %2 characters) differ from character %3: \"%4\" "
                          "instead of \"%5\"")
        .arg(actual.size())
        .arg(expected.size())
        .arg(at)
        .arg(actual.mid(at, 20), expected.mid(at, 20));
}

// A story in paragraphs with lines of every kind, non-breaking spaces, Windows-1252 letters and
// signs, and characters outside the code page, a surrogate pair among them; and the same story as
// its document holds it, built alongside, since replacing the line breaks of 50 MB afterwards
// would take longer than the test itself.
struct Manuscript {
    QString text;
    QString document;
};

Manuscript Write(qsizetype atLeast)
{
    const QString paragraph = QStringLiteral(
        "Chapter\u00A0%1: the caf\u00E9 owner counts \u20AC5 twice,\tand the \u201Cdetective\u201D "
        "\u2014 \u0100da, \U0001F600 \u2014 waits.\u2028Still waiting.\r\nNothing moves.\n"
        "The rain\u00A0stops.\rAnd then\u2029 it starts again.\n");
    const QString documentParagraph = AsDocument(paragraph);
    Manuscript manuscript;
    manuscript.text.reserve(atLeast + paragraph.size() + 10);
    manuscript.document.reserve(atLeast + paragraph.size() + 10);
    for (int chapter = 1; manuscript.text.size() < atLeast; ++chapter) {
        manuscript.text += paragraph.arg(chapter);
        manuscript.document += documentParagraph.arg(chapter);
    }
    return manuscript;
}

} // namespace

class TOstrevanStressTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void answersAManuscriptAndGetsItBackAfterErasing()
    {
        // 50 MB of UTF-16.
        constexpr qsizetype Size = qsizetype{ 25 } * 1024 * 1024;
        const Manuscript manuscript = Write(Size);
        Question()->setFocus();
        Question()->insertPlainText(manuscript.text);
        const QString raw = RawQuestion();
        const QString lost = Difference(raw, manuscript.document);
        QVERIFY2(lost.isEmpty(), qPrintable(lost));
        Idle();
        QVERIFY(Consult()->isEnabled());
        QVERIFY(Clear()->isEnabled());

        Velmarch()->setChecked(true);
        QTest::mouseClick(Consult(), Qt::LeftButton);
        QCOMPARE(AnswerShown(), AnswerTo(raw, true));
        Idle();
        QVERIFY(Consult()->isEnabled());
        QVERIFY(Clear()->isEnabled());

        // Erase and Ctrl+Z bring the question back to the last character, non-breaking spaces,
        // line breaks and surrogate pairs included.
        QTest::mouseClick(Clear(), Qt::LeftButton);
        QVERIFY(Question()->document()->isEmpty());
        Idle();
        QVERIFY(!Consult()->isEnabled());
        QVERIFY(!Clear()->isEnabled());
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        const QString restored = Difference(RawQuestion(), raw);
        QVERIFY2(restored.isEmpty(), qPrintable(restored));
        Idle();
        QVERIFY(Consult()->isEnabled());
        QVERIFY(Clear()->isEnabled());
    }

    void answersAThousandConsultationsInARow()
    {
        // Each consultation adds one piece to the question, at the end or now and then at the
        // start, and every third one asks for the reference.
        const QStringList pieces = { QStringLiteral("plot"), QStringLiteral(" "),
            QStringLiteral("\u00A0"), QStringLiteral("\n"), QStringLiteral("caf\u00E9"),
            QStringLiteral("\u20AC"), QStringLiteral("\U0001F600"), QStringLiteral("\u2028"),
            QStringLiteral("Z"), QStringLiteral("\t"), QStringLiteral("\u2192"),
            QStringLiteral("\r\n"), QStringLiteral("q") };
        QString typed;
        QSet<QString> answers;
        Question()->setFocus();
        for (int i = 0; i < 1000; ++i) {
            const QString& piece = pieces[i % pieces.size()];
            const bool atStart = i % 7 == 3;
            Question()->moveCursor(atStart ? QTextCursor::Start : QTextCursor::End);
            Question()->insertPlainText(piece);
            typed = atStart ? piece + typed : typed + piece;
            if (i % 100 == 0)
                Idle();
            QVERIFY(Consult()->isEnabled());
            const bool reference = i % 3 == 0;
            Velmarch()->setChecked(reference);
            QTest::mouseClick(Consult(), Qt::LeftButton);
            const QString raw = RawQuestion();
            QCOMPARE(raw, AsDocument(typed));
            QCOMPARE(AnswerShown(), AnswerTo(raw, reference));
            answers.insert(AnswerText());
        }
        // The question changed every time, and so did the answer, nearly always.
        QVERIFY2(answers.size() > 900, qPrintable(QString::number(answers.size())));
    }

    void keepsItsLayoutThroughAResizeStorm()
    {
        Question()->setPlainText(Write(20'000).text);
        const QSize smallest = window->minimumSize();
        const QSize largest(4000, 3000);
        // Up from the smallest size to the largest, then back and forth between far-apart sizes,
        // some of them below the smallest, which the window must refuse.
        QList<QSize> sizes;
        constexpr int Steps = 100;
        for (int step = 0; step <= Steps; ++step) {
            sizes.append({ smallest.width() + (largest.width() - smallest.width()) * step / Steps,
                smallest.height() + (largest.height() - smallest.height()) * step / Steps });
        }
        for (int jump = 0; jump < 40; ++jump) {
            const int far = (jump * 37) % 41;
            sizes.append(jump % 2 == 0 ? QSize(100 * far, 75 * far)
                                       : QSize(4000 - 97 * far, 3000 - 71 * far));
        }
        for (const QSize& size : sizes) {
            window->resize(size);
            Idle();
            QCOMPARE(window->size(), size.expandedTo(smallest));
            const QString problem = BrokenLayoutRule();
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }

        window->showMaximized();
        Idle();
        QVERIFY(window->isMaximized());
        QString problem = BrokenLayoutRule();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        window->showNormal();
        Idle();
        QVERIFY(!window->isMaximized());
        problem = BrokenLayoutRule();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_MAIN(TOstrevanStressTest)
#include "TOstrevanStressTest.moc"
