/*
 * Builds the fixed texts that exitBeforeDisplay prints for --help and --version. Both end with a
 * line feed, since the caller adds none.
 */
#include "launch/UsageText.h"

namespace orevin::launch {

std::string helpText()
{
    // Descriptions start at column 30, and their continuation lines repeat that indent. The two
    // sample ids are one number: 0x1a00003 is 27262979. Exit code 1 in the text is what
    // exitBeforeDisplay returns when displayProblem finds no display, so the two must change
    // together.
    return "Использование: orevin [ПАРАМЕТР]\n"
           "Календарь \"Оревин\": настенный календарь текущего года во весь экран.\n"
           "Щелчок по фону или клавиша с буквой закрывают его.\n"
           "\n"
           "Параметры:\n"
           "  --help                     показать эту справку и выйти\n"
           "  --version                  показать версию и выйти\n"
           "  --root, -root              заставка XScreenSaver: рисовать в окне из\n"
           "                             переменной XSCREENSAVER_WINDOW, без неё -\n"
           "                             во весь экран\n"
           "  --window-id ОКНО, -window-id ОКНО\n"
           "                             рисовать в окне X11 с этим номером\n"
           "                             (0x1a00003 или 27262979)\n"
           "  --register-xscreensaver    добавить \"Оревин\" в список заставок\n"
           "                             в ~/.xscreensaver (прежний файл сохраняется\n"
           "                             как ~/.xscreensaver.bak)\n"
           "  /s                         показать календарь, как без параметров\n"
           "  /c                         сообщить, что настройка не требуется\n"
           "  /p ОКНО                    выйти сразу (просмотра в окне нет)\n"
           "\n"
           "Без дисплея X11 программа сообщает об этом и выходит с кодом 1.\n"
           "Подробнее: man orevin\n";
}

std::string versionText()
{
    // OREVIN_VERSION must be a macro for a string literal, as the pieces are joined at compile
    // time.
    return "orevin (Оревин) " OREVIN_VERSION "\n";
}

} // namespace orevin::launch
