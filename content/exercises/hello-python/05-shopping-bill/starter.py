# Print what the notebooks, the pens and everything together cost.
