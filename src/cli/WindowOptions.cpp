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

// How many arguments from this one on make one of Qt's window options: 0 when it is none, 1 for an
// option alone or with its value after "=", 2 with its value in the next argument.
int windowOptionLength(std::string_view argument)
{
    if (!argument.starts_with('-'))
        return 0;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = argument.find('=');
    const auto option =
        std::ranges::find(windowOptions, argument.substr(0, equals), &WindowOption::name);
    if (option == windowOptions.end())
        return 0;
    return option->takesValue && equals == std::string_view::npos ? 2 : 1;
}

} // namespace

bool commandLineRequested(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        // A command, or anything else that is no window option.
        const int length = windowOptionLength(argv[i]);
        if (length == 0)
            return true;
        i += length - 1;
    }
    return false;
}

QStringList withoutWindowOptions(const QStringList& arguments,
                                 const QStringList& optionsTakingValues)
{
    QStringList kept = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--") {
            kept += arguments.mid(i);
            break;
        }
        if (argument.startsWith(u"--") && optionsTakingValues.contains(argument.mid(2))) {
            kept += arguments.mid(i, 2);
            ++i;
            continue;
        }
        const int length = windowOptionLength(argument.toStdString());
        if (length == 0)
            kept.append(argument);
        i += qMax(length - 1, 0);
    }
    return kept;
}
