#pragma once

#include <deque>

#include "engine/core/component.h"

namespace wm {

class LevelIcon;

/// Moves the level map sideways under the pointer, lets it coast after a flick, and carries the sky along more slowly.
/// Lengths are units of the world.
class LevelIconScroller : public Component {
public:
    void ScrollToCurrentLevel();
    /// Centres the level at once, as far as the map's ends allow.
    void ScrollToLevel(int toLevel);
    void 自动滚动一点点(float amount, float time);
    /// Null when the map has no such level.
    LevelIcon* GetLevelIcon(int level) const;

    /// A stopped map neither follows the pointer nor coasts. Stopping ends a drag.
    bool Stopped() const { return mStopped; }
    void SetStopped(bool stopped);

    Handle<Object> m_LevelIconRoot;
    Handle<Object> m_LevelBgObj;
    Handle<Object> m_LevelBgLeftObj;   ///< On the background's left edge.
    Handle<Object> m_LevelBgRightObj;  ///< On its right edge.

protected:
    void OnFrame() override;
    void OnDisable() override { mIsMouseDown = false; }

private:
    /// Where an object's x may be. For something narrower than the screen `max` is below `min`, and `min` holds.
    struct Range {
        float Clamp(float x) const { return std::max(std::min(x, max), min); }

        float min = 0;
        float max = 0;
    };

    /// Works the ranges out when they are first needed, and again whenever the window has been resized.
    void FitToScreen();
    void InitLevelIconRootScrollRange();
    void InitBackgroundScrollRange();
    float RootX() const { return m_LevelIconRoot->Position().x; }
    void MoveRootTo(float x);
    void UpdateBackground();

    void BeginDrag(Vec2 pointer);
    void Drag(Vec2 pointer);
    void EndDrag();
    void 更新惯性();

    Vec2 mFittedScreenSize;
    Range mRootRange;
    Range mBackgroundRange;

    bool mStopped = false;
    bool mIsMouseDown = false;
    Vec2 mMouseDownWorldPos;
    Vec2 mMouseOldWorldPos;
    Vec2 mLevelIconRootMouseDownPos;
    float mCurMoveSpeed = 0;
    std::deque<float> mSpeedBuffer;
};

}  // namespace wm
