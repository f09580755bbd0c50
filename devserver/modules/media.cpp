#include "devserver/Module.h"
#include "devserver/game/Messages.h"

namespace server {
namespace {

const Action listen("media.listen", [](Call& call) { call.reply["broadcasts"] = broadcastsAfter(call.number("max")); });

const Page help("help", [](Call& call) {
    call.reply["html"] =
        "<p><font size=\"36\" color=\"#9e1f3c\">Светлолесье</font></p>"
        "<p>Хмарь погасила Великий Фонарь. Соберите отряд и верните его искры из восьми земель.</p>"
        "<br/><p><font size=\"28\" color=\"#9e1f3c\">Как стать сильнее?</font></p>"
        "<p>Усиливайте героев желудями, проводите эволюцию, улучшайте снаряжение и навыки.</p>"
        "<br/><p><font size=\"28\" color=\"#9e1f3c\">Где взять героев?</font></p>"
        "<p>Призывайте их в магазине, собирайте из осколков и освобождайте в походе.</p>"
        "<br/><p><font size=\"28\" color=\"#9e1f3c\">Кончилась энергия?</font></p>"
        "<p>Она восстанавливается сама. Её также дарят друзья и новые уровни.</p>";
});

}  // namespace
}  // namespace server
