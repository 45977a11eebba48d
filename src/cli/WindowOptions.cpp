#include "cli/WindowOptions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The options Qt's application objects take for the window system, with one dash or two.
struct WindowOption {
    std::string_view name;
    bool takesValue;
};
// clang-format off
constexpr std::array<WindowOption, 22> windowOptions{{
    {"platform",            true},
    {"platformpluginpath",  true},
    {"platformtheme",       true},
    {"plugin",              true},
    {"qwindowgeometry",     true},
    {"geometry",            true},
    {"qwindowtitle",        true},
    {"title",               true},
    {"qwindowicon",         true},
    {"icon",                true},
    {"session",             true},
    {"display",             true},
    {"name",                true},
    {"style",               true},
    {"stylesheet",          true},
    {"qmljsdebugger",       true},
    {"reverse",             false},
    {"widgetcount",         false},
    {"nograb",              false},
    {"dograb",              false},
    {"sync",                false},
    {"testability",         false},
}};
// clang-format on

} // namespace

bool commandLineRequested(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // A command, or anything else that is no window option.
        if (!argument.starts_with('-'))
            return true;
        argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
        const std::size_t equals = argument.find('=');
        const auto option =
            std::ranges::find(windowOptions, argument.substr(0, equals), &WindowOption::name);
        if (option == windowOptions.end())
            return true;
        if (option->takesValue && equals == std::string_view::npos)
            ++i;
    }
    return false;
}
