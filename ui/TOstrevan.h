#pragma once

// The one window of Ostrevan: a question above, an answer below, and between them a bar with
// Consult, Erase and the Velmarch check box. The window holds the declaration table and only wires
// its controls to the engine; the engine decides every answer.

#include "DeclarationTable.h"
#include "Keyboard.h"
#include "WindowLayout.h"

#include <QWidget>

#include <array>
#include <memory>

class QAbstractButton;
class TextField;

namespace Ui {
class TOstrevan;
}

class TOstrevan : public QWidget {
    Q_OBJECT

public:
    explicit TOstrevan(QWidget* parent = nullptr);
    ~TOstrevan() override;

    // The window's outer size when created, and the smallest the user may drag it to.
    static constexpr QSize OuterSize{ ostrevan::window::OuterSize.width,
        ostrevan::window::OuterSize.height };

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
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
    void ShowAnswer(std::string_view answer);
    QAbstractButton& Control(ostrevan::window::Command command) const;
    // The control a key press acts on as an accelerator, if any, with the focus where it is.
    QAbstractButton* AcceleratorFor(const QKeyEvent& key, ostrevan::window::Focus focus) const;
    void Accelerate(QAbstractButton& control);
    void MoveFocusAmongCommands(int step);
    void FitOuterSizeToFrame();
    void Centre();

    std::unique_ptr<Ui::TOstrevan> ui;
    // Filled as the window is created and never changed afterwards.
    const ostrevan::DeclarationTable Declarations;
    bool shownBefore = false;
    bool fittedToFrame = false;
};
