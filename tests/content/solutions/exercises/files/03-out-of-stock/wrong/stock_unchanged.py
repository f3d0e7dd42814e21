# wrong: works out what is left but never changes the stock
# fails: sell() takes the amount out
# says: Take the amount out of the dictionary itself
class OutOfStockError(Exception):
    pass



def sell(stock, item, amount):
    have = stock.get(item, 0)
    if have < amount:
        raise OutOfStockError("not enough " + item)
    return have - amount


stock = {"apples": 5, "pears": 2}
print(sell(stock, "apples", 3))
try:
    sell(stock, "pears", 4)
except OutOfStockError as error:
    print("Sorry:", error)
print(stock)
