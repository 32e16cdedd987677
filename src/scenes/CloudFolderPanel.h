#pragma once

namespace engine {
class SceneObject;
}
class GameSettingController;

// The settings' choice of cloud folder: the button "CloudFolderButton" on
// the settings dialogue opens "CloudFolderBackdrop/CloudFolderDialogue", a
// list of the folders on offer (CloudFolderChoice: those of the command
// line and the stored one, "Folder1", "Folder2", ... each under the last
// part of its path) and "Off"; the folder in use carries a check mark. A
// text field is not available, so only folders on offer can be chosen. The
// choice is used from the next start.
void BuildCloudFolderPanel(engine::SceneObject& canvas, engine::SceneObject& settings,
                           GameSettingController& controller);
