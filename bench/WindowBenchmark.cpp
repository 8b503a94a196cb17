// What the window costs where a long question could make it slow: the idle pass that runs after
// every event, a keystroke, and a whole consultation from the click to the replaced answer.
// Runs on Qt's offscreen platform unless another is asked for.

#include "ui/TOstrevan.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Prose of `size` characters, a line to each sentence or all on one line.
QString Prose(qsizetype size, bool lines = true)
{
    const QString sentence = QStringLiteral("The detective could not leave the tavern, because "
                                            "the letter said caf\u00E9 and not inn.")
        + QLatin1String(lines ? "\n" : " ");
    QString text;
    text.reserve(size + sentence.size());
    while (text.size() < size)
        text += sentence;
    text.truncate(size);
    return text;
}

struct Window {
    explicit Window(qsizetype questionSize, bool lines = true)
    {
        window->show();
        Question()->setPlainText(Prose(questionSize, lines));
        Question()->moveCursor(QTextCursor::End);
        QCoreApplication::processEvents();
    }
    QPlainTextEdit* Question() const { return window->findChild<QPlainTextEdit*>("Question"); }
    template <typename T> T* Control(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }

    std::unique_ptr<TOstrevan> window = std::make_unique<TOstrevan>();
};

void IdlePass(benchmark::State& state)
{
    // cppcheck-suppress unreadVariable ; the window answers the idle signal while it exists
    const Window window(state.range(0), state.range(1) != 0);
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (auto _ : state)
        emit dispatcher->aboutToBlock();
    state.SetLabel(state.range(0) == 0 ? "empty question"
            : state.range(1) != 0      ? "question of 10 MB in lines"
                                       : "question of 10 MB on one line");
}
BENCHMARK(IdlePass)->Args({ 0, 0 })->Args({ 10 << 20, 1 })->Args({ 10 << 20, 0 });

void Keystroke(benchmark::State& state)
{
    Window window(state.range(0));
    QPlainTextEdit* question = window.Question();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (auto _ : state) {
        QTest::keyClick(question, Qt::Key_A);
        emit dispatcher->aboutToBlock();
    }
    state.SetLabel(state.range(0) == 0 ? "empty question" : "question of 10 MB");
}
BENCHMARK(Keystroke)->Arg(0)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);

// Ticking the reference box between clicks makes every answer differ, so every click replaces it.
void Consultation(benchmark::State& state)
{
    Window window(state.range(0));
    auto* consult = window.Control<QPushButton>("Consult");
    auto* velmarch = window.Control<QCheckBox>("Velmarch");
    emit QAbstractEventDispatcher::instance()->aboutToBlock();
    for (auto _ : state) {
        velmarch->toggle();
        consult->click();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Consultation)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
