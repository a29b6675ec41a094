#pragma once
// The built program played through its control protocol the way a player would: every tap is
// found in the scene dump (the first visible node showing an image) and made at the centre of
// its box. Header-only; a test owns one per run of the program.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/ChildProcess.h"

namespace e2e {

class ControlPlayer {
public:
    using Json = nlohmann::json;

    // Starts `pastelia --headless --control` with the options `args`.
    explicit ControlPlayer(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"--headless", "--control"};
        all.insert(all.end(), args.begin(), args.end());
        myChild = std::make_unique<ChildProcess>(pasteliaPath(), all);
    }
    bool started() const { return myChild->started(); }
    // Asks the program to quit and returns its exit status.
    int quit() {
        ask("quit");
        return myChild->wait();
    }
    const std::string& standardError() const { return myChild->standardError(); }

    static bool isTrue(const Json& node, const char* key) {
        const auto it = node.find(key);
        return it != node.end() && *it == true;
    }
    static std::string textOf(const Json& node, const char* key) {
        const auto it = node.find(key);
        return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
    }

    std::string ask(const std::string& line) {
        myChild->writeLine(line);
        std::string answer;
        EXPECT_TRUE(myChild->readLine(answer)) << "no answer to: " << line;
        return answer;
    }
    void wait(double seconds) { EXPECT_EQ(ask("wait " + std::to_string(seconds)), "ok"); }

    // The visible nodes of the scene now, in drawing order.
    std::vector<Json> visibleNodes() {
        std::vector<Json> out;
        const Json root = Json::parse(ask("dump"), nullptr, false);
        std::function<void(const Json&)> walk = [&](const Json& node) {
            if (isTrue(node, "visible")) {
                out.push_back(node);
            }
            const auto children = node.find("children");
            if (children != node.end() && children->is_array()) {
                for (const Json& child : *children) {
                    walk(child);
                }
            }
        };
        walk(root);
        return out;
    }
    // The first visible node showing the image `base` + ".png" or one of its variants (the
    // short screen's "_4s", then the language suffix, before ".png"); buttons only when
    // `button`.
    Json find(const std::string& base, bool button = true) {
        return findWhere(
            [&](const std::string& image) {
                for (const char* shape : {"", "_4s"}) {
                    for (const char* language : {"", "_cht", "_chs"}) {
                        if (image == base + shape + language + ".png") {
                            return true;
                        }
                    }
                }
                return false;
            },
            button);
    }
    Json findWhere(const std::function<bool(const std::string&)>& matches, bool button) {
        for (const Json& node : visibleNodes()) {
            if (matches(textOf(node, "image")) &&
                (!button || textOf(node, "kind") == "MenuItemImage")) {
                return node;
            }
        }
        return Json();
    }
    Json findTagged(int tag) {
        for (const Json& node : visibleNodes()) {
            const auto own = node.find("tag");
            if (own != node.end() && *own == tag && textOf(node, "kind") == "MenuItemImage") {
                return node;
            }
        }
        return Json();
    }
    // Taps the centre of the node's box; false for no node.
    bool tap(const Json& node, double settle = 0.3) {
        if (!node.is_object() || !node.contains("box")) {
            return false;
        }
        const Json& box = node["box"];
        const double x = box[0].get<double>() + box[2].get<double>() / 2;
        const double y = box[1].get<double>() + box[3].get<double>() / 2;
        EXPECT_EQ(ask("tap " + std::to_string(x) + " " + std::to_string(y)), "ok");
        wait(settle);
        return true;
    }
    bool tapImage(const std::string& base, double settle = 0.3) { return tap(find(base), settle); }
    // "11_Tutorial/tx_tu_NN…" of the page on screen, as NN; 0 for none.
    int shownPage() {
        const std::string prefix = "11_Tutorial/tx_tu_";
        const std::string image = textOf(
            findWhere([&](const std::string& name) { return name.rfind(prefix, 0) == 0; }, false),
            "image");
        return image.empty() ? 0 : std::stoi(image.substr(prefix.size()));
    }
    // Taps the next button through the pages from `firstPage` to `lastPage`.
    void tapThroughPages(int firstPage, int lastPage) {
        for (int page = firstPage; page <= lastPage; ++page) {
            ASSERT_EQ(shownPage(), page);
            ASSERT_TRUE(tapImage("11_Tutorial/btn_next", 0.2)) << "no next button on " << page;
        }
        EXPECT_EQ(shownPage(), 0) << "the sequence of page " << firstPage << " did not end";
        EXPECT_FALSE(find("11_Tutorial/btn_next").is_object());
    }

private:
    std::unique_ptr<ChildProcess> myChild;
};

}  // namespace e2e
