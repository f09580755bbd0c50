/*
 * Passes the node's size and, on each visit, its top-left corner in world space to the platform's
 * view.
 */
#include "mlib/ccext/MWebView.h"

using namespace engine;

void MWebView::initWithSize(Size size) {
    setContentSize(size);
    impl_->setContentSize(size);
}

void MWebView::visit(Renderer& renderer) {
    Node::visit(renderer);
    if (parent()) impl_->setPosition(parent()->convertToWorldSpace(position() + Point(0, height())));
}
