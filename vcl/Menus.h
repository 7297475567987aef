// Menu helpers of the platform: access keys assigned without markers in the captions.
#pragma once

class QMenuBar;

// Gives every item of the bar and of its menus the first letter of its caption that is still
// free among its siblings as its access key, unless its caption already marks one.
void AssignAccessKeys(QMenuBar& bar);
