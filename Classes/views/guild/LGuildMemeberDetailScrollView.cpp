/*
 * Fills a pager with one LGuildMemeberFunctionView for each member asked for. When a page reports
 * that its member was sent away, the whole popup closes.
 */
#include "Classes/views/guild/LGuildMemeberDetailScrollView.h"

#include "Classes/module/LGuildMember.h"
#include "Classes/views/guild/LGuildMemeberFunctionView.h"

using namespace engine;

const LayoutLoader<LGuildMemeberDetailScrollView> LGuildMemeberDetailScrollViewLoader;

void LGuildMemeberDetailScrollView::data(Array<LGuildMember> list, std::size_t index) {
    // Set before showPage(), since pageCount() and makePage() read it.
    members = list;
    if (!members) return;
    showPage(index);
}

Node* LGuildMemeberDetailScrollView::makePage(std::size_t index) {
    auto* page = LGuildMemeberFunctionView::createWithCCB(director().winSize());
    page->addEventListener(LGuildMemeberFunctionView::EVENT_GUILD_FUNCTION_DELETE, this,
                           &LGuildMemeberDetailScrollView::onCloseTapped);
    page->otherUser(members[index]);
    return page;
}
