# Ask for a password twice and say whether the two answers match.
