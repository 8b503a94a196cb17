#pragma once

// The one window of Ostrevan: a question above, an answer below, and between them a bar with
// Consult, Erase and the Velmarch check box. The window holds its language's words and only wires
// its controls to the engine and to the shared behaviour: the engine decides every answer, the
// shared behaviour every key, focus and enabling rule, and the window carries them out.

#include "engine/Language.h"
#include "window/WindowBehaviour.h"
#include "window/WindowLayout.h"

#include <QWidget>

#include <memory>

class TextField;

namespace Ui {
class TOstrevan;
}

class TOstrevan : public QWidget {
    Q_OBJECT

public:
    // The window speaks `language`, which must outlive it; English is the description's window.
    explicit TOstrevan(
        const ostrevan::Language& language = ostrevan::English(), QWidget* parent = nullptr);
    ~TOstrevan() override;

    // The window's outer size when created, and the smallest the user may drag it to.
    static constexpr QSize OuterSize{ ostrevan::window::OuterSize.width,
        ostrevan::window::OuterSize.height };

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormResize();
    void UpdateCommandButtons();
    void ConsultClick();
    void ClearClick();

    static void ApplyTextMargins(TextField& field);
    void PlaceCommands();
    void ShowAnswer(std::string_view answer);
    QWidget& Control(ostrevan::window::Control control);
    ostrevan::window::WindowState State() const;
    void Apply(const ostrevan::window::Actions& actions, Qt::FocusReason reason);
    bool HandleKey(QEvent* event);
    void FitOuterSizeToFrame();
    void Centre();

    std::unique_ptr<Ui::TOstrevan> ui;
    const ostrevan::Language& Words;
    ostrevan::window::WindowBehaviour Behaviour;
    bool ShownBefore = false;
    bool FittedToFrame = false;
};
