// The window's shared behaviour for the page, as plain C functions of the WebAssembly module: the
// page passes what it holds and the input as numbers, and gets the actions back packed into one
// number, which page.js unpacks. Controls and commands are numbered as the shared behaviour's
// enumerations are; reading the page and carrying the actions out is page.js's work. The page
// hands in the captions it shows, whose access keys the behaviour then follows.

#include "window/AccessKeys.h"
#include "window/WindowBehaviour.h"

#include <emscripten/emscripten.h>
#include <string>
#include <string_view>

namespace {

using namespace ostrevan::window;

// The page's one window: what it remembers outlives each call.
WindowBehaviour Behaviour(Page);

// The captions the page shows, UTF-8 with NUL between them, as the script writes them.
std::string captions;

WindowState StateOf(int hasQuestion, int commandsEnabled, int focus)
{
    return { .hasQuestion = hasQuestion != 0,
        .commandsEnabled = commandsEnabled != 0,
        .focus = static_cast<Control>(focus) };
}

// Bits 0-2: the control the focus moves to, plus one (0: it stays); bit 3: toggle the check box;
// bits 4-5: the command clicked, plus one (0: none); bit 6: undo; bit 7: set the commands'
// enabled state, to bit 8; bit 9: pass the key on.
int Packed(const Actions& actions)
{
    int packed = actions.focus ? static_cast<int>(*actions.focus) + 1 : 0;
    packed |= actions.toggleCheckBox ? 1 << 3 : 0;
    packed |= actions.click ? (static_cast<int>(*actions.click) + 1) << 4 : 0;
    packed |= actions.undoQuestion ? 1 << 6 : 0;
    if (actions.enableCommands)
        packed |= 1 << 7 | (*actions.enableCommands ? 1 << 8 : 0);
    packed |= actions.passOn ? 1 << 9 : 0;
    return packed;
}

} // namespace

extern "C" {

// Room for the three captions, Consult's, Erase's and the check box's, NUL between them, which
// ostrevan_use_captions then takes in.
EMSCRIPTEN_KEEPALIVE char* ostrevan_captions_input(int size)
{
    captions.assign(static_cast<std::size_t>(size), '\0');
    return captions.data();
}

// The keys from now on are the ones the captions mark; 0 when there were not three.
EMSCRIPTEN_KEEPALIVE int ostrevan_use_captions()
{
    const std::string_view text(captions);
    const std::size_t first = text.find('\0');
    const std::size_t second = first == std::string_view::npos ? first : text.find('\0', first + 1);
    if (second == std::string_view::npos || text.find('\0', second + 1) != std::string_view::npos)
        return 0;
    Behaviour.UseAccessKeys(AccessKeys(text.substr(0, first),
        text.substr(first + 1, second - first - 1), text.substr(second + 1)));
    captions.clear();
    return 1;
}

// `mirrored`: the page runs right to left, as in Hebrew and Arabic.
EMSCRIPTEN_KEEPALIVE int ostrevan_key_pressed(int hasQuestion, int commandsEnabled, int focus,
    int mirrored, int key, int letter, int modifiers)
{
    const KeyPress press{ .key = static_cast<Key>(key),
        .letter = static_cast<char32_t>(letter),
        .held = { .alt = (modifiers & 1) != 0,
            .control = (modifiers & 2) != 0,
            .meta = (modifiers & 4) != 0 },
        .shift = (modifiers & 8) != 0 };
    WindowState state = StateOf(hasQuestion, commandsEnabled, focus);
    state.mirrored = mirrored != 0;
    return Packed(Behaviour.KeyPressed(state, press));
}

EMSCRIPTEN_KEEPALIVE int ostrevan_command_clicked(
    int hasQuestion, int commandsEnabled, int focus, int command)
{
    return Packed(WindowBehaviour::CommandClicked(
        StateOf(hasQuestion, commandsEnabled, focus), static_cast<Command>(command)));
}

EMSCRIPTEN_KEEPALIVE int ostrevan_opened()
{
    return Packed(Behaviour.Opened());
}

EMSCRIPTEN_KEEPALIVE int ostrevan_idle(int hasQuestion, int commandsEnabled, int focus)
{
    return Packed(WindowBehaviour::Idle(StateOf(hasQuestion, commandsEnabled, focus)));
}

} // extern "C"
