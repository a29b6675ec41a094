/*
 * Limits drawing of a node and its children to a rectangle, by pushing a clip on the renderer
 * around the normal visit.
 */
#include "engine/render/ClippingRectangleNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create() {
    // Clipping starts enabled, so this node begins with an empty region.
    return create(Rect::ZERO);
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    auto* node = new ClippingRectangleNode();
    node->init();
    node->myRegion = clippingRegion;
    node->autorelease();
    return node;
}

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    if (!myEnabled) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    // The region is in this node's own space, so the node's transform must be included.
    AffineTransform nodeToWorld = getNodeToParentTransform().concat(parentToWorld);
    renderer.pushClipRect(nodeToWorld.applyToRect(myRegion));
    Node::visit(renderer, parentToWorld);
    // Balances the push; both early returns happen before it.
    renderer.popClipRect();
}

void ClippingRectangleNode::describe(NodeDescription& out) const {
    Node::describe(out);
    out.kind = "ClippingRectangleNode";
}

}  // namespace engine
