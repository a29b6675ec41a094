/*
 * Draws a subtree through a mask made by a separate stencil node. The renderer receives the
 * content first, then the mask, and combines them when the stencil ends.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() {
    return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    node->init();
    node->myStencil = stencil;
    node->autorelease();
    return node;
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    if (!myStencil) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    // The stencil may be changed by code run while drawing; keep this one alive throughout.
    Ptr<Node> stencil = myStencil;
    // The stencil is not a child, so this node's transform is applied for it here; Node::visit
    // gets the parent's transform instead.
    AffineTransform nodeToWorld = getNodeToParentTransform().concat(parentToWorld);
    renderer.beginStencilContent();
    Node::visit(renderer, parentToWorld);
    renderer.beginStencilMask();
    stencil->visit(renderer, nodeToWorld);
    renderer.endStencil(myAlphaThreshold, myInverted);
}

void ClippingNode::describe(NodeDescription& out) const {
    Node::describe(out);
    out.kind = "ClippingNode";
}

}  // namespace engine
