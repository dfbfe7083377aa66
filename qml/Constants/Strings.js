.pragma library
// Fixed texts (not translated).

var stepLabel = "There are 3 steps to setting up a titration:"
var setupElectrode = "Setup Electrode"
var setupTitrant = "Setup Titrant"
var setupTitration = "Setup Titration"
var startSetup = "Start Setup"
