# Ask for a name and a town, then print one sentence with both.
